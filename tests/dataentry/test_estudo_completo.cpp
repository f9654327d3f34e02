// A whole study made in the running program as a user makes it: File New, every data kind
// filled through its grid (the product typed cell by cell, the rest pasted from a
// spreadsheet's clipboard text with bare line feeds), the mass balance typed and its
// critical input chosen from its list, each window saved or closed with Sim, Calcular with
// both presses, the study closed and reopened. Its economic values must be the ones the
// engine computes on the same rows built in memory.
#include "JanelaEdicaoTeste.h"
#include "dataentry/CBMassaFrame.h"
#include "dataentry/CBMassaView.h"
#include "dataentry/CBarraEdicao.h"
#include "dataentry/CDadosFrame.h"
#include "dataentry/CExibirDados.h"
#include "model/CModuloCalculo.h"
#include "model/EstudoTeste.h"
#include "platform/core/Cp1252.h"
#include "platform/core/Relogio.h"
#include "shell/CModuloCalculoDlg.h"
#include "shell/ProgramaEstudo.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <cstring>
#include <ctime>
#include <string>
#include <vector>

namespace {

// One row as the user enters it: name, unit and the values of the kind's columns in order.
struct Linha {
    const char* szNome;
    const char* szUnidade;
    std::vector<double> valores;
};

// The spreadsheet's text of a block: tab between cells, a bare line feed after each row,
// numbers written with the decimal comma. bNomes: the block starts at the name column.
std::string TextoPlanilha(const std::vector<Linha>& linhas, bool bNomes) {
    std::string t;
    for (const Linha& l : linhas) {
        std::string campos;
        if (bNomes) campos = std::string(l.szNome) + "\t" + l.szUnidade;
        for (std::size_t i = 0; i < l.valores.size(); ++i) {
            std::string n = std::to_string(l.valores[i]);
            n.erase(n.find_last_not_of('0') + 1);
            if (n.back() == '.') n.pop_back();
            for (char& ch : n)
                if (ch == '.') ch = ',';
            if (!campos.empty() || i > 0) campos += "\t";
            campos += n;
        }
        t += campos + "\n";
    }
    return t;
}

class EstudoCompleto : public ProgramaEstudo {
protected:
    void SetUp() override {
        ProgramaEstudo::SetUp();
        std::tm t{};
        t.tm_year = 2026 - 1900;
        t.tm_mon = 4;
        t.tm_mday = 11;
        t.tm_hour = 9;
        t.tm_isdst = -1;
        relogio::fixar(std::mktime(&t));
    }
    void TearDown() override {
        QApplication::clipboard()->clear();
        ProgramaEstudo::TearDown();
        relogio::fixar(0);
    }

    CQuorimexDoc* Doc() const { return m_pJanela ? m_pJanela->Documento() : nullptr; }
    static QAbstractButton* BotaoBarra(CBarraEdicao& b, unsigned nId) {
        return qobject_cast<QAbstractButton*>(b.ControleFilho(nId));
    }

    // The study window's command for a data kind; the grid it opened.
    CExibirDados* AbrirGrade(unsigned nComando) {
        m_pJanela->SendMessage(WM_COMMAND, nComando);
        QCoreApplication::processEvents();
        m_pFrame = dynamic_cast<CDadosFrame*>(Doc()->m_pFrameDados);
        if (!m_pFrame) return nullptr;
        auto* v = dynamic_cast<CExibirDados*>(m_pFrame->GetActiveView());
        if (v) v->Grade().setFocus();
        QCoreApplication::processEvents();
        return v;
    }
    // The bar's add button pressed n times.
    void AdicionarLinhas(int n) {
        QAbstractButton* b = BotaoBarra(m_pFrame->m_barraEdicaoDados, CBarraEdicao::IDC_ADICIONAR);
        ASSERT_NE(b, nullptr);
        ASSERT_TRUE(b->isVisible());
        for (int i = 0; i < n; ++i) b->click();
        QCoreApplication::processEvents();
    }
    // The block copied in the spreadsheet, the cell (r, c) clicked and Colar chosen.
    static void Colar(CWnd& frame, CMSHFlexGrid& g, long r, long c, const std::string& texto) {
        g.SetRow(r);
        g.SetCol(c);
        QApplication::clipboard()->setText(QString::fromStdString(texto));
        frame.SendMessage(WM_COMMAND, ID_EDIT_PASTE);
        QCoreApplication::processEvents();
    }
    // Typing at the grid's current cell: the first key goes from the grid to the bar's
    // editor, the rest into the editor, then Enter (commit and move on) or a click back on
    // the grid (commit where the cursor is).
    static void Digitar(CMSHFlexGrid& g, QLineEdit* e, const std::string& texto, bool bEnter = true) {
        g.setFocus();
        QCoreApplication::processEvents();
        const QString t = QString::fromStdString(texto);
        QTest::keyClicks(&g, t.left(1));
        QTest::keyClicks(e, t.mid(1));
        if (bEnter)
            QTest::keyClick(e, Qt::Key_Return);
        else
            g.setFocus();
        QCoreApplication::processEvents();
    }
    // Salvar from the grid's menu, then the bar's Fechar: nothing left to ask.
    void SalvarEFechar() {
        m_pFrame->SendMessage(WM_COMMAND, ID_FILE_SAVE);
        EXPECT_FALSE(Doc()->IsModified());
        QPointer<QWidget> f(m_pFrame);
        BotaoBarra(m_pFrame->m_barraEdicaoDados, CBarraEdicao::IDC_FECHAR)->click();
        QCoreApplication::processEvents();
        EXPECT_TRUE(f.isNull() || m_pFrame->IsDestroying());
        EXPECT_EQ(Doc()->m_pFrameDados, nullptr);
        m_pFrame = nullptr;
    }

    CChildFrame* m_pJanela = nullptr;
    CDadosFrame* m_pFrame = nullptr;
};

// The study's rows. The product is typed; its values are the kind's 14 columns.
const Linha kProduto = {"Leite", "l", {1000, 10, 20, 0, 0, 0, 0, 30.5, 25, 5, 0, 20, 50, 30}};
const std::vector<Linha> kInsumosPrincipais = {
    {"Leite cru", "l", {10000, 0.5, 0.4, 0.6, 10, 0, 10, 60, 30}},
    {"Soro", "l", {5000, 0.1, 0.2, 0.3, 0, 0, 0, 100, 0}},
};
const std::vector<Linha> kDemaisInsumos = {
    {"Embalagem", "un", {1000, 0.02, 0.03, 0.04, 0, 0, 0, 100, 0}},
    {"Energia", "kWh", {500, 0.5, 0.5, 0.5, 2, 0, 0, 100, 0}},
};
const std::vector<Linha> kBenfeitorias = {{"Galpão", "m2", {10, 40, 2, 20, 100, 200}}}; // state 2: "Bom"
const std::vector<Linha> kEquipamentos = {{"Caldeira", "un", {2015, 1, 1, 1, 1, 1, 1, 15000}}};
const std::vector<Linha> kCustosFixos = {{"Salários", "mês", {50, 2400}}, {"Aluguel", "mês", {0, 1200}}};
const std::vector<Linha> kCustosVariaveis = {{"Frete", "%", {5}}};
// Sections of the other kinds, by row, from their first data column. The variations carry
// 99 in the hidden columns, which a paste must drop.
struct Secao {
    unsigned nComando;
    int nTipo;
    std::vector<Linha> linhas;
};
const Secao kSecoes[] = {
    {ID_VARIACAO_PRODUTOS, 4, {{"", "", {5, 0, 0, 0, 0, 0, 99, 3, 0, 0, 99, 0, 0, 0}}}},
    {ID_VARIACAO_INSUMOS_PRINCIPAIS, 5, {{"", "", {99, 4, 4, 4, 0, 99, 0, 0, 0}}, {"", "", {99, 2, 2, 2, 0, 99, 0, 0, 0}}}},
    {ID_VARIACAO_DEMAIS_INSUMOS, 6, {{"", "", {99, 2, 2, 2, 0, 99, 0, 0, 0}}, {"", "", {99, 1, 1, 1, 0, 99, 0, 0, 0}}}},
    {ID_EQUIPAMENTOS_OBSOLETISMO, 9, {{"", "", {10}}}},
    {ID_ALIQUOTAS_PRODUTOS, 11, {{"", "", {18, 12, 0, 1.65, 0, 7.6, 0, 0.38, 0, 10, 10, 0}}}},
    {ID_ALIQUOTAS_INSUMOS_PRINCIPAIS, 12,
     {{"", "", {18, 12, 5, 5, 14, 1.65, 0, 7.6, 0}}, {"", "", {12, 12, 0, 0, 0, 1.65, 0, 7.6, 0}}}},
    {ID_ALIQUOTAS_DEMAIS_INSUMOS, 13,
     {{"", "", {12, 0, 0, 0, 0, 1.65, 0, 7.6, 0}}, {"", "", {12, 12, 0, 0, 0, 0, 0, 0, 0}}}},
    {ID_CAPITAL_GIRO_PRODUTOS, 16, {{"", "", {36, 30, 80}}}},
    {ID_CAPITAL_GIRO_INSUMOS_PRINCIPAIS, 17, {{"", "", {36, 10, 300, 50, 30}}, {"", "", {10, 0, 300, 100, 15}}}},
    {ID_CAPITAL_GIRO_DEMAIS_INSUMOS, 18, {{"", "", {18, 0, 300, 100, 36}}, {"", "", {0, 0, 300, 100, 30}}}},
    {ID_CAPITAL_GIRO_CUSTOS_FIXOS, 19, {{"", "", {100, 30}}, {"", "", {0, 0}}}},
    {ID_CAPITAL_GIRO_CUSTOS_VARIAVEIS, 20, {{"", "", {50, 72}}}},
};

// The mass balance of the product: coefficients of the two main inputs, maximum share of the
// critical input, which is the second (Soro).
constexpr double kCoeficientes[2] = {2, 0.5};
constexpr double kPercMaximo = 80;
constexpr int kInsumoCritico = 1;

// The same rows in memory, on the record File New wrote.
void MontarReferencia(EstudoTeste& e, const RegistroEstudo& novo) {
    *e.Doc().m_pEstudo = novo;
    RegistroEstudo& r = e.Estudo();
    for (int& n : r.anQuantidade) n = 0;
    auto copiar = [](RegistroItem& it, const Linha& l, int nSecao) {
        cp1252::deUtf8(l.szNome, it.szNome);
        cp1252::deUtf8(l.szUnidade, it.szUnidade);
        for (std::size_t i = 0; i < l.valores.size(); ++i) it.Secao(nSecao)[i] = l.valores[i];
    };
    copiar(e.AdicionarProduto(), kProduto, SECAO_BASE);
    RegistroBalancoMassa& b = e.Balanco(0);
    b.adCoeficiente[0] = kCoeficientes[0];
    b.adCoeficiente[1] = kCoeficientes[1];
    b.nInsumoCritico = kInsumoCritico;
    b.dPercMaximo = kPercMaximo;
    b.dRendimento = 100 / kCoeficientes[kInsumoCritico];
    b.dCapacidade = b.dRendimento / 100 * kPercMaximo / 100 * kInsumosPrincipais[kInsumoCritico].valores[0];
    for (const Linha& l : kInsumosPrincipais) copiar(e.AdicionarInsumoPrincipal(), l, SECAO_BASE);
    for (const Linha& l : kDemaisInsumos) copiar(e.AdicionarDemaisInsumo(), l, SECAO_BASE);
    for (const Linha& l : kBenfeitorias) copiar(e.AdicionarBenfeitoria(), l, SECAO_BASE);
    for (const Linha& l : kEquipamentos) copiar(e.AdicionarEquipamento(), l, SECAO_BASE);
    for (const Linha& l : kCustosFixos) copiar(e.AdicionarCustoFixo(), l, SECAO_BASE);
    for (const Linha& l : kCustosVariaveis) copiar(e.AdicionarCustoVariavel(), l, SECAO_BASE);
    for (const Secao& s : kSecoes) {
        CListaItens& lista = *e.Doc().GetLista(ListaDoTipoDado(s.nTipo));
        for (std::size_t n = 0; n < s.linhas.size(); ++n) {
            double* secao = lista[int(n)]->Secao(SecaoDoTipoDado(s.nTipo));
            for (std::size_t i = 0; i < s.linhas[n].valores.size(); ++i)
                secao[i] = s.linhas[n].valores[i] == 99 ? 0 : s.linhas[n].valores[i];
        }
    }
    for (int i = 0; i < NUM_LISTAS_ITENS; ++i) r.anIncluidos[i] = r.anQuantidade[i];
}

TEST_F(EstudoCompleto, TypedPastedCalculatedAndReopenedValuesAsTheEngineOnTheSameRows) {
    m_pJanela = NovoEstudo("completo.qrx");
    ASSERT_NE(m_pJanela, nullptr);
    ASSERT_TRUE(AtivarJanela(Principal()));
    const std::string caminho = m_pasta / "completo.qrx";
    RegistroEstudo novo{};
    {
        const std::vector<unsigned char> bytes = LerBytes(caminho);
        ASSERT_EQ(bytes.size(), sizeof novo);
        std::memcpy(&novo, bytes.data(), sizeof novo);
    }

    // ---- the product, typed cell by cell
    {
        CExibirDados* v = AbrirGrade(ID_DADOS_PRODUTOS);
        ASSERT_NE(v, nullptr);
        // An empty kind opens with its first blank row.
        ASSERT_EQ(v->m_nLinhas, 1);
        CMSHFlexGrid& g = v->Grade();
        EXPECT_EQ(g.GetRow(), 1);
        EXPECT_EQ(g.GetCol(), 2);
        Digitar(g, v->Editor(), kProduto.szNome);
        Digitar(g, v->Editor(), kProduto.szUnidade);
        const char* digitados[14] = {"1.000", "10", "20", "", "", "", "", "30,5", "25", "5", "", "20", "50", "30"};
        for (int i = 0; i < 14; ++i) {
            SCOPED_TRACE(i);
            ASSERT_EQ(g.GetCol(), i + 4);
            if (!*digitados[i]) {
                // Nothing to type: Enter moves on.
                g.setFocus();
                QTest::keyClick(&g, Qt::Key_Return);
                QCoreApplication::processEvents();
                continue;
            }
            Digitar(g, v->Editor(), digitados[i], i < 13);
        }
        EXPECT_EQ(v->m_nLinhas, 1) << "the last cell is committed without adding a row";
        EXPECT_EQ(g.GetCellText(1, 2), "Leite");
        EXPECT_EQ(g.GetCellText(1, 4), "1.000,00");
        EXPECT_EQ(g.GetCellText(1, 11), "30,50");
        EXPECT_EQ(g.GetCellText(1, 17), "30,00%");
        SalvarEFechar();
    }

    // ---- the rows of the kinds that add them, pasted with their names
    struct Bloco {
        unsigned nComando;
        const std::vector<Linha>* linhas;
    };
    for (const Bloco& b : {Bloco{ID_DADOS_INSUMOS_PRINCIPAIS, &kInsumosPrincipais},
                           Bloco{ID_DADOS_DEMAIS_INSUMOS, &kDemaisInsumos},
                           Bloco{ID_REEDICAO_EXISTENTES, &kBenfeitorias},
                           Bloco{ID_EQUIPAMENTOS_CRITICIDADE, &kEquipamentos},
                           Bloco{ID_CUSTOS_FIXOS, &kCustosFixos},
                           Bloco{ID_CUSTOS_VARIAVEIS, &kCustosVariaveis}}) {
        SCOPED_TRACE(b.nComando);
        CExibirDados* v = AbrirGrade(b.nComando);
        ASSERT_NE(v, nullptr);
        ASSERT_EQ(v->m_nLinhas, 1);
        AdicionarLinhas(int(b.linhas->size()) - 1);
        ASSERT_EQ(v->m_nLinhas, int(b.linhas->size()));
        std::string texto = TextoPlanilha(*b.linhas, true);
        if (b.nComando == ID_REEDICAO_EXISTENTES) {
            // The state of conservation comes from the sheet by its name.
            const std::size_t p = texto.find("\t2\t");
            ASSERT_NE(p, std::string::npos);
            texto.replace(p, 3, "\tBom\t");
        }
        Colar(*m_pFrame, v->Grade(), 1, 2, texto);
        EXPECT_EQ(v->Grade().GetCellText(int(b.linhas->size()), 2), (*b.linhas).back().szNome);
        SalvarEFechar();
    }

    // ---- every other kind's values, pasted from its first data column
    for (const Secao& s : kSecoes) {
        SCOPED_TRACE(s.nTipo);
        CExibirDados* v = AbrirGrade(s.nComando);
        ASSERT_NE(v, nullptr);
        ASSERT_EQ(v->m_nTipoDado, s.nTipo);
        Colar(*m_pFrame, v->Grade(), 1, 4, TextoPlanilha(s.linhas, false));
        SalvarEFechar();
    }

    // ---- the mass balance: coefficients and maximum share typed, the critical input chosen
    {
        m_pJanela->SendMessage(WM_COMMAND, ID_DADOS_BALANCO_MASSA);
        QCoreApplication::processEvents();
        auto* frame = dynamic_cast<CBMassaFrame*>(Doc()->m_pFrameBalancoMassa);
        ASSERT_NE(frame, nullptr);
        auto* v = dynamic_cast<CBMassaView*>(frame->GetActiveView());
        ASSERT_NE(v, nullptr);
        ASSERT_EQ(v->m_nInsumos, 2);
        CMSHFlexGrid& g = v->m_wndGrade;
        g.SetRow(1);
        g.SetCol(4);
        Digitar(g, v->Editor(), "2");
        Digitar(g, v->Editor(), "0,5");
        ASSERT_EQ(g.GetCol(), v->ColunaPercMaximo());
        Digitar(g, v->Editor(), "80");
        g.SetCol(v->ColunaInsumoCritico());
        QCoreApplication::processEvents();
        QComboBox* lista = v->m_wndInsumoCritico;
        ASSERT_NE(lista, nullptr);
        ASSERT_TRUE(lista->isVisible());
        EXPECT_EQ(lista->currentIndex(), 0);
        lista->setFocus();
        QTest::keyClick(lista, Qt::Key_Down);
        QCoreApplication::processEvents();
        EXPECT_EQ(g.GetCellText(1, v->ColunaInsumoCritico()), "Soro");
        EXPECT_EQ(g.GetCellText(1, v->ColunaRendimento()), "2,0000");
        EXPECT_EQ(g.GetCellText(1, v->ColunaCapacidade()), "8.000");
        // Fechar, and Sim to the study's question.
        m_prompts.EsperarMensagem(IDP_PERGUNTA_SALVAR, IDYES);
        BotaoBarra(frame->m_barraEdicaoDados, CBarraEdicao::IDC_FECHAR)->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(Doc()->m_pFrameBalancoMassa, nullptr);
        EXPECT_FALSE(Doc()->IsModified());
    }

    // ---- Ferramentas › Calcular: Calcular, then Aplicar
    std::vector<std::string> legendas;
    {
        ExecucaoRoteirizada execucao([&](CDialog& d) -> int {
            EXPECT_EQ(d.IdModelo(), unsigned(IDD_MODULO_CALCULO));
            auto* botao = qobject_cast<QAbstractButton*>(d.ControleFilho(IDOK));
            if (!botao) return IDCANCEL;
            botao->click();
            legendas.push_back(botao->text().toStdString());
            botao->click();
            return d.Resultado();
        });
        m_pJanela->SendMessage(WM_COMMAND, ID_FERRAMENTAS_CALCULAR);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(legendas, std::vector<std::string>{"&Aplicar"});
    ASSERT_EQ(Documentos().size(), 1u);
    EXPECT_FALSE(Doc()->IsModified());

    // ---- closed and reopened
    m_pJanela->SendMessage(WM_CLOSE);
    QCoreApplication::processEvents();
    m_pJanela = nullptr;
    ASSERT_TRUE(Documentos().empty());
    auto* doc = dynamic_cast<CQuorimexDoc*>(m_pApp->OpenDocumentFile(caminho));
    ASSERT_NE(doc, nullptr);
    QCoreApplication::processEvents();
    const RegistroEstudo& lido = *doc->m_pEstudo;

    EstudoTeste ref;
    MontarReferencia(ref, novo);
    CModuloCalculo calculo;
    calculo.m_pDoc = &ref.Doc();
    ASSERT_TRUE(calculo.PrepararCalculo());
    ASSERT_TRUE(calculo.ExecutarCalculo());

    EXPECT_EQ(lido.bCalculado, 1);
    EXPECT_DOUBLE_EQ(lido.dValorReedicao, ref.Estudo().dValorReedicao);
    EXPECT_GT(ref.Estudo().dValorReedicao, 0);
    for (int s = 0; s < NUM_CENARIOS; ++s) {
        SCOPED_TRACE(g_szNomesCenarios[s]);
        EXPECT_NE(ref.Estudo().adValorEconomico[s], 0) << "every scenario passes the capacity check";
        EXPECT_DOUBLE_EQ(lido.adValorEconomico[s], ref.Estudo().adValorEconomico[s]);
    }
    // The rows themselves: counts, names and every section's values as entered (the derived
    // columns as the calculation left them on both).
    ASSERT_TRUE(doc->CarregarListas());
    for (int l = 0; l < NUM_LISTAS_ITENS; ++l) {
        SCOPED_TRACE(l);
        const CListaItens* a = doc->GetLista(l);
        const CListaItens* b = ref.Doc().GetLista(l);
        if (!a || !b) continue;
        EXPECT_EQ(lido.anQuantidade[l], ref.Estudo().anQuantidade[l]);
        EXPECT_EQ(lido.anIncluidos[l], ref.Estudo().anIncluidos[l]);
        ASSERT_EQ(a->GetSize(), b->GetSize());
        for (int i = 0; i < a->GetSize(); ++i) {
            EXPECT_STREQ((*a)[i]->szNome, (*b)[i]->szNome);
            EXPECT_STREQ((*a)[i]->szUnidade, (*b)[i]->szUnidade);
            for (int s = 0; s < NUM_SECOES; ++s)
                for (int c = 0; c < NUM_COLUNAS_DADOS; ++c)
                    EXPECT_DOUBLE_EQ((*a)[i]->Secao(s)[c], (*b)[i]->Secao(s)[c]) << i << " " << s << " " << c;
        }
    }
    const RegistroBalancoMassa& mb = *(*doc->m_pBalancoMassa)[0];
    EXPECT_EQ(std::memcmp(&mb, (*ref.Doc().m_pBalancoMassa)[0], sizeof mb), 0);
    doc->LiberarListas();
}

} // namespace
