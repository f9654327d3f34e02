#pragma once
// A study made in the running program as a user makes it: File New, the data kinds filled
// through their grids (typed cell by cell or pasted from a spreadsheet's clipboard text), the
// mass balance, Calcular with both presses, the study closed and reopened; and the rows of two
// studies, with the engine's run on the same rows in memory to compare.
#include "dataentry/JanelaEdicaoTeste.h"
#include "dataentry/CBMassaFrame.h"
#include "dataentry/CBMassaView.h"
#include "dataentry/CBarraEdicao.h"
#include "dataentry/CDadosFrame.h"
#include "dataentry/CExibirDados.h"
#include "model/CModuloCalculo.h"
#include "model/EstudoTeste.h"
#include "model/TabelasTipoDado.h"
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

// A block of one kind as the user enters it: the kinds that hold rows get them with their
// names (pasted at the name column); the others get values for the rows already there
// (pasted at their first data column).
struct Bloco {
    unsigned nComando;
    int nTipo;
    std::vector<Linha> linhas;
};

bool KindComLinhas(int k) { return TipoAdicionaLinhas(k) && k != TIPO_DADO_OBSOLETISMO; }

// What the mass balance holds for one product.
struct BalancoProduto {
    double adCoeficiente[2];
    BYTE abCoproduto[2];
    int nInsumoCritico;
    double dPercMaximo;
};

// The same rows in memory: the blocks on the record File New wrote, the mass balance with the
// yield and capacity its window shows, every row included.
inline void MontarReferencia(EstudoTeste& e, const RegistroEstudo& novo, const std::vector<const Bloco*>& blocos,
                      const std::vector<BalancoProduto>& balanco) {
    *e.Doc().m_pEstudo = novo;
    RegistroEstudo& r = e.Estudo();
    for (int& n : r.anQuantidade) n = 0;
    for (const Bloco* b : blocos) {
        const int k = b->nTipo;
        for (std::size_t n = 0; n < b->linhas.size(); ++n) {
            const Linha& l = b->linhas[n];
            RegistroItem* it = nullptr;
            if (KindComLinhas(k)) {
                switch (k) {
                case TIPO_DADO_PRODUTOS: it = &e.AdicionarProduto(); break;
                case TIPO_DADO_INSUMOS_PRINCIPAIS: it = &e.AdicionarInsumoPrincipal(); break;
                case TIPO_DADO_DEMAIS_INSUMOS: it = &e.AdicionarDemaisInsumo(); break;
                case TIPO_DADO_BENFEITORIAS: it = &e.AdicionarBenfeitoria(); break;
                case TIPO_DADO_EQUIPAMENTOS: it = &e.AdicionarEquipamento(); break;
                case TIPO_DADO_CUSTOS_FIXOS: it = &e.AdicionarCustoFixo(); break;
                case TIPO_DADO_CUSTOS_VARIAVEIS: it = &e.AdicionarCustoVariavel(); break;
                default: break;
                }
                if (!it) continue;
                cp1252::deUtf8(l.szNome, it->szNome);
                cp1252::deUtf8(l.szUnidade, it->szUnidade);
            } else {
                it = (*e.Doc().GetLista(ListaDoTipoDado(k)))[int(n)];
            }
            for (std::size_t i = 0; i < l.valores.size(); ++i)
                it->Secao(SecaoDoTipoDado(k))[i] = ColunaOculta(k, int(i)) ? 0 : l.valores[i];
        }
    }
    for (std::size_t p = 0; p < balanco.size(); ++p) {
        const BalancoProduto& bp = balanco[p];
        RegistroBalancoMassa& b = e.Balanco(int(p));
        b = RegistroBalancoMassa{};
        for (int j = 0; j < 2; ++j) {
            b.adCoeficiente[j] = bp.adCoeficiente[j];
            b.abCoproduto[j] = bp.abCoproduto[j];
        }
        b.nInsumoCritico = bp.nInsumoCritico;
        b.dPercMaximo = bp.dPercMaximo;
        b.dRendimento = 100 / bp.adCoeficiente[bp.nInsumoCritico];
        b.dCapacidade = b.dRendimento / 100 * bp.dPercMaximo / 100 * e.InsumoPrincipal(bp.nInsumoCritico).adBase[0];
    }
    for (int i = 0; i < NUM_LISTAS_ITENS; ++i) r.anIncluidos[i] = r.anQuantidade[i];
}

// ---------------------------------------------------------------- the first study
// The product is typed; the other kinds are pasted. The variations carry 99 in their hidden
// columns, which a paste must drop.
const Bloco kProdutoDigitado = {ID_DADOS_PRODUTOS, 1, {{"Leite", "l", {1000, 10, 20, 0, 0, 0, 0, 30.5, 25, 5, 0, 20, 50, 30}}}};
const Bloco kColados[] = {
    {ID_DADOS_INSUMOS_PRINCIPAIS, 2,
     {{"Leite cru", "l", {10000, 0.5, 0.4, 0.6, 10, 0, 10, 60, 30}}, {"Soro", "l", {5000, 0.1, 0.2, 0.3, 0, 0, 0, 100, 0}}}},
    {ID_DADOS_DEMAIS_INSUMOS, 3,
     {{"Embalagem", "un", {1000, 0.02, 0.03, 0.04, 0, 0, 0, 100, 0}}, {"Energia", "kWh", {500, 0.5, 0.5, 0.5, 2, 0, 0, 100, 0}}}},
    {ID_REEDICAO_EXISTENTES, 7, {{"Galpão", "m2", {10, 40, 2, 20, 100, 200}}}}, // state 2: "Bom", pasted by its name
    {ID_EQUIPAMENTOS_CRITICIDADE, 8, {{"Caldeira", "un", {2015, 1, 1, 1, 1, 1, 1, 15000}}}},
    {ID_CUSTOS_FIXOS, 14, {{"Salários", "mês", {50, 2400}}, {"Aluguel", "mês", {0, 1200}}}},
    {ID_CUSTOS_VARIAVEIS, 15, {{"Frete", "%", {5}}}},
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
// The product's balance: both main inputs consumed, the second (Soro) critical at 80 %.
const BalancoProduto kBalancoDigitado = {{2, 0.5}, {0, 0}, 1, 80};

// ---------------------------------------------------------------- the second study
// Two products sharing two main inputs, every block pasted with Ctrl+V, every window closed
// with Sim to the study's question (the save then takes the counts from the open grid).
const Bloco kSegundoEstudo[] = {
    {ID_DADOS_PRODUTOS, 1,
     {{"Queijo Minas", "kg", {500, 5, 5, 0, 0, 0, 0, 40, 0, 0, 0, 0, 100, 0}},
      {"Requeijão", "kg", {300, 0, 0, 0, 0, 0, 0, 25, 0, 0, 0, 0, 60, 40}}}},
    {ID_DADOS_INSUMOS_PRINCIPAIS, 2,
     {{"Leite", "l", {20000, 0, 0.6, 0.7, 0, 0, 0, 70, 30}}, {"Creme", "kg", {3000, 0, 3, 3.5, 0, 0, 0, 100, 0}}}},
    {ID_CUSTOS_FIXOS, 14, {{"Manutenção", "mês", {0, 3000}}}},
    {ID_VARIACAO_PRODUTOS, 4,
     {{"", "", {10, 0, 0, 0, 0, 0, 99, 5, 0, 0, 99, 0, 0, 0}}, {"", "", {8, 0, 0, 0, 0, 0, 99, 4, 0, 0, 99, 0, 0, 0}}}},
    {ID_ALIQUOTAS_PRODUTOS, 11, {{"", "", {18, 12}}, {"", "", {18, 12}}}},
};
// The cheese is limited by the milk and has the cream as a co-product, so its coefficient of
// cream is not consumed; the other product is limited by the cream.
const BalancoProduto kBalancoColado[] = {{{10, 0.2}, {0, 1}, 0, 90}, {{4, 0.5}, {0, 0}, 1, 100}};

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

    // File New, saved as nome in the test's folder; the record it wrote.
    void Novo(const std::string& nome) {
        m_pJanela = NovoEstudo(nome);
        ASSERT_NE(m_pJanela, nullptr);
        ASSERT_TRUE(AtivarJanela(Principal()));
        m_caminho = m_pasta / nome;
        const std::vector<unsigned char> bytes = LerBytes(m_caminho);
        ASSERT_EQ(bytes.size(), sizeof m_novo);
        std::memcpy(&m_novo, bytes.data(), sizeof m_novo);
    }
    // The study window's command for a data kind; the grid it opened, with the focus.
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
    // The block copied in the spreadsheet, the cell (r, c) clicked, then Colar from the menu
    // or Ctrl+V.
    static void Colar(CWnd& frame, CMSHFlexGrid& g, long r, long c, const std::string& texto, bool bTeclado) {
        g.SetRow(r);
        g.SetCol(c);
        g.setFocus();
        QApplication::clipboard()->setText(QString::fromStdString(texto));
        if (bTeclado)
            QTest::keyClick(&g, Qt::Key_V, Qt::ControlModifier);
        else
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
    // Closing the grid: Salvar from its menu then Fechar with nothing left to ask, or Fechar
    // and Sim to the study's question.
    void FecharGrade(bool bSalvarAntes) {
        if (bSalvarAntes) {
            m_pFrame->SendMessage(WM_COMMAND, ID_FILE_SAVE);
            EXPECT_FALSE(Doc()->IsModified());
        } else {
            m_prompts.EsperarMensagem(IDP_PERGUNTA_SALVAR, IDYES);
        }
        BotaoBarra(m_pFrame->m_barraEdicaoDados, CBarraEdicao::IDC_FECHAR)->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(Doc()->m_pFrameDados, nullptr);
        EXPECT_FALSE(Doc()->IsModified());
        m_pFrame = nullptr;
    }
    // A block pasted into its kind's grid: the rows made first (an empty kind opens with one).
    void ColarBloco(const Bloco& b, bool bTeclado, bool bSalvarAntes) {
        SCOPED_TRACE(b.nTipo);
        CExibirDados* v = AbrirGrade(b.nComando);
        ASSERT_NE(v, nullptr);
        ASSERT_EQ(v->m_nTipoDado, b.nTipo);
        const bool bLinhas = KindComLinhas(b.nTipo);
        if (bLinhas) {
            ASSERT_EQ(v->m_nLinhas, 1);
            AdicionarLinhas(int(b.linhas.size()) - 1);
            ASSERT_EQ(v->m_nLinhas, int(b.linhas.size()));
        }
        std::string texto = TextoPlanilha(b.linhas, bLinhas);
        if (b.nTipo == TIPO_DADO_BENFEITORIAS) {
            // The state of conservation comes from the sheet by its name.
            const std::size_t p = texto.find("\t2\t");
            ASSERT_NE(p, std::string::npos);
            texto.replace(p, 3, "\tBom\t");
        }
        Colar(*m_pFrame, v->Grade(), 1, bLinhas ? 2 : 4, texto, bTeclado);
        if (bLinhas) { EXPECT_EQ(v->Grade().GetCellText(long(b.linhas.size()), 2), b.linhas.back().szNome); }
        FecharGrade(bSalvarAntes);
    }
    // The mass balance opened from the study window.
    CBMassaView* AbrirBalanco() {
        m_pJanela->SendMessage(WM_COMMAND, ID_DADOS_BALANCO_MASSA);
        QCoreApplication::processEvents();
        m_pBalanco = dynamic_cast<CBMassaFrame*>(Doc()->m_pFrameBalancoMassa);
        return m_pBalanco ? dynamic_cast<CBMassaView*>(m_pBalanco->GetActiveView()) : nullptr;
    }
    // The critical input of the current row chosen in its list with the arrow keys.
    static void EscolherInsumoCritico(CBMassaView& v, long r, int n) {
        v.m_wndGrade.SetRow(r);
        v.m_wndGrade.SetCol(v.ColunaInsumoCritico());
        QCoreApplication::processEvents();
        QComboBox* lista = v.m_wndInsumoCritico;
        ASSERT_NE(lista, nullptr);
        ASSERT_TRUE(lista->isVisible());
        lista->setFocus();
        for (int i = 0; i < 10 && lista->currentIndex() < n; ++i) QTest::keyClick(lista, Qt::Key_Down);
        QCoreApplication::processEvents();
        EXPECT_EQ(lista->currentIndex(), n);
    }
    // Fechar, and Sim to the study's question.
    void FecharBalanco() {
        m_prompts.EsperarMensagem(IDP_PERGUNTA_SALVAR, IDYES);
        BotaoBarra(m_pBalanco->m_barraEdicaoDados, CBarraEdicao::IDC_FECHAR)->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(Doc()->m_pFrameBalancoMassa, nullptr);
        EXPECT_FALSE(Doc()->IsModified());
        m_pBalanco = nullptr;
    }
    // Ferramentas › Calcular: Calcular, then Aplicar, which saves and closes the dialog.
    void Calcular() {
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
        EXPECT_FALSE(Doc()->IsModified());
    }
    // The study closed, reopened from its file and compared with the engine's run on the
    // same rows in memory: economic values, replacement cost, counts and every row.
    void ReabrirEComparar(EstudoTeste& ref) {
        m_pJanela->SendMessage(WM_CLOSE);
        QCoreApplication::processEvents();
        m_pJanela = nullptr;
        ASSERT_TRUE(Documentos().empty());
        auto* doc = dynamic_cast<CQuorimexDoc*>(m_pApp->OpenDocumentFile(m_caminho));
        ASSERT_NE(doc, nullptr);
        QCoreApplication::processEvents();
        const RegistroEstudo& lido = *doc->m_pEstudo;

        CModuloCalculo calculo;
        calculo.m_pDoc = &ref.Doc();
        ASSERT_TRUE(calculo.PrepararCalculo());
        ASSERT_TRUE(calculo.ExecutarCalculo());

        EXPECT_EQ(lido.bCalculado, 1);
        EXPECT_DOUBLE_EQ(lido.dValorReedicao, ref.Estudo().dValorReedicao);
        for (int s = 0; s < NUM_CENARIOS; ++s) {
            SCOPED_TRACE(g_szNomesCenarios[s]);
            EXPECT_GT(ref.Estudo().adValorEconomico[s], 0) << "every scenario passes the capacity check";
            EXPECT_DOUBLE_EQ(lido.adValorEconomico[s], ref.Estudo().adValorEconomico[s]);
        }
        // The rows themselves, the derived columns as the calculation left them on both.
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
        ASSERT_EQ(doc->m_pBalancoMassa->GetSize(), ref.Doc().m_pBalancoMassa->GetSize());
        for (int p = 0; p < doc->m_pBalancoMassa->GetSize(); ++p)
            EXPECT_EQ(std::memcmp((*doc->m_pBalancoMassa)[p], (*ref.Doc().m_pBalancoMassa)[p], sizeof(RegistroBalancoMassa)), 0)
                << "mass balance of product " << p;
        doc->LiberarListas();
    }

    // The second study's blocks pasted with Ctrl+V and its mass balance pasted, every window
    // closed with Sim to the study's question.
    void PreencherSegundoEstudo() {
        for (const Bloco& b : kSegundoEstudo) {
            ColarBloco(b, true, false);
            if (HasFatalFailure()) return;
        }
        {
            CBMassaView* v = AbrirBalanco();
            ASSERT_NE(v, nullptr);
            ASSERT_EQ(v->m_nInsumos, 2);
            CMSHFlexGrid& g = v->m_wndGrade;
            std::string texto;
            for (const BalancoProduto& b : kBalancoColado)
                texto += TextoPlanilha({{"", "", {b.adCoeficiente[0], b.adCoeficiente[1], b.dPercMaximo}}}, false);
            Colar(*m_pBalanco, g, 1, 4, texto, true);
            EXPECT_EQ(g.GetCellText(1, 4), "10,000000");
            EXPECT_EQ(g.GetCellText(2, v->ColunaPercMaximo()), "100,000000");
            EscolherInsumoCritico(*v, 2, kBalancoColado[1].nInsumoCritico);
            // The cream ticked in the cheese's co-product list.
            g.SetRow(1);
            g.SetCol(v->ColunaCoproduto());
            QCoreApplication::processEvents();
            QComboBox* lista = v->m_wndCoproduto.Combo();
            ASSERT_TRUE(lista && lista->isVisible());
            lista->showPopup();
            QCoreApplication::processEvents();
            QAbstractItemView* itens = v->m_wndCoproduto.Lista();
            ASSERT_NE(itens, nullptr);
            QTest::mouseClick(itens->viewport(), Qt::LeftButton, {}, itens->visualRect(itens->model()->index(1, 0)).center());
            lista->hidePopup();
            QCoreApplication::processEvents();
            EXPECT_EQ(g.GetCellText(1, v->ColunaCoproduto()), "sim");
            EXPECT_EQ(g.GetCellText(1, v->ColunaInsumoCritico()), "Leite");
            EXPECT_EQ(g.GetCellText(2, v->ColunaInsumoCritico()), "Creme");
            FecharBalanco();
        }
    }

    CChildFrame* m_pJanela = nullptr;
    CDadosFrame* m_pFrame = nullptr;
    CBMassaFrame* m_pBalanco = nullptr;
    std::string m_caminho;
    RegistroEstudo m_novo{};
};

} // namespace
