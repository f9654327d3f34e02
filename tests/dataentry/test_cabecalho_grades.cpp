// The header row of the data grids and the mass balance: two lines tall, its titles wrapped into
// it, and as tall as the longest title where two lines of the grid's font do not hold it. With
// QRX_CAPTURAS set to a folder the headers are also written there as pictures.
#include "dataentry/CBMassaFrame.h"
#include "dataentry/CBMassaView.h"
#include "dataentry/CDadosFrame.h"
#include "dataentry/CExibirDados.h"
#include "model/TabelasTipoDado.h"

#include "JanelaEdicaoTeste.h"
#include "platform/core/Cp1252.h"

#include <QDir>
#include <QFontMetrics>
#include <QImage>

#include <gtest/gtest.h>

#include <string>

namespace {

void Estudo(EstudoTeste& e) {
    cp1252::deUtf8("Laticínio Vale", e.Estudo().szNomeEmpreendimento);
    cp1252::deUtf8("Queijo", e.AdicionarProduto({1000, 5, 5, 5, 5, 5, 2030, 12.5}).szNome);
    cp1252::deUtf8("kg", e.Produto(0).szUnidade);
    cp1252::deUtf8("Leite", e.AdicionarInsumoPrincipal({5000}).szNome);
    cp1252::deUtf8("Creme de leite pasteurizado", e.AdicionarInsumoPrincipal({500}).szNome);
    e.Balanco(0).adCoeficiente[0] = 1;
}

// "" when every line of a header title lies within the header row, else the title. (A single
// word wider than its column is the column's width to mend, not the row's height.)
std::string TituloCortado(const CMSHFlexGrid& g, long c) {
    const std::string titulo = g.GetCellText(0, c);
    if (titulo.empty() || g.GetColWidth(c) == 0) return {};
    const QRect texto = CMSHFlexGrid::RetanguloTexto(
        QRect(0, 0, g.TwipsParaPixelsX(g.GetColWidth(c)), g.TwipsParaPixelsY(g.GetRowHeight(0))));
    QFont f = g.font();
    f.setBold(g.GetCellBold(0, c));
    const QRect r = QFontMetrics(f, g.viewport())
                        .boundingRect(QRect(texto.topLeft(), QSize(texto.width(), 1 << 20)), Qt::TextWordWrap,
                                      QString::fromStdString(titulo));
    return r.height() > texto.height() ? titulo : std::string();
}

// One line of the grid's font, as a fresh grid's row is tall.
long UmaLinha(const CMSHFlexGrid& g) {
    CMSHFlexGrid nova;
    nova.setFont(g.font());
    nova.SetRows(1);
    return nova.GetRowHeight(0);
}

long TotalTwips(const CMSHFlexGrid& g) {
    long n = 0;
    for (long c = 0; c < g.GetCols(); ++c) n += g.GetColWidth(c);
    return n;
}

// The whole grid, every column in sight.
void Capturar(CMSHFlexGrid& g, const char* nome) {
    const QByteArray pasta = qgetenv("QRX_CAPTURAS");
    if (pasta.isEmpty()) return;
    g.resize(g.TwipsParaPixelsX(TotalTwips(g)) + 20, 120);
    g.grab().toImage().save(QDir(QString::fromLocal8Bit(pasta)).filePath(nome));
}

class Cabecalho : public ::testing::Test {
protected:
    void TearDown() override {
        for (CFrameWnd* f : {static_cast<CFrameWnd*>(m_pDados), static_cast<CFrameWnd*>(m_pBalanco)})
            if (f && !f->IsDestroying()) f->DestroyWindow();
        janelas_teste::Ambiente::Esvaziar();
    }
    CMSHFlexGrid& Dados(int k) {
        if (m_pDados && !m_pDados->IsDestroying()) m_pDados->DestroyWindow();
        m_estudo.Registro().nTipoDado = k;
        m_pDados = AbrirMoldura<CDadosFrame>(m_estudo.Doc(), RUNTIME_CLASS(CExibirDados));
        EXPECT_NE(m_pDados, nullptr);
        return dynamic_cast<CExibirDados*>(m_pDados->GetActiveView())->m_wndGrade;
    }
    CMSHFlexGrid& Balanco() {
        m_pBalanco = CBMassaFrame::Abrir(&m_estudo.Doc());
        EXPECT_NE(m_pBalanco, nullptr);
        return dynamic_cast<CBMassaView*>(m_pBalanco->GetActiveView())->m_wndGrade;
    }

    janelas_teste::Ambiente m_amb;
    EstudoParaJanela m_estudo{Estudo};
    CDadosFrame* m_pDados = nullptr;
    CBMassaFrame* m_pBalanco = nullptr;
};

TEST_F(Cabecalho, TheMassBalancesTitlesWrapAndShowWhole) {
    CMSHFlexGrid& g = Balanco();
    ASSERT_EQ(g.GetCellText(0, 6), "% máx. insumo princ.crítico");
    EXPECT_TRUE(g.GetWordWrap());
    for (long c = 0; c < g.GetCols(); ++c) EXPECT_EQ(TituloCortado(g, c), "") << c;
    EXPECT_GE(g.GetRowHeight(0), 2 * UmaLinha(g));
    Capturar(g, "cabecalho_balanco.png");
}

TEST_F(Cabecalho, TheProductsGridGrowsToItsThreeLineTitle) {
    CMSHFlexGrid& g = Dados(TIPO_DADO_PRODUTOS);
    ASSERT_EQ(g.GetCellText(0, 14), "Ano Limite Variação Preço");
    EXPECT_EQ(TituloCortado(g, 14), "");
    // Three lines of the bold font do not fit in two of the grid's rows.
    QFont negrito = g.font();
    negrito.setBold(true);
    EXPECT_GE(g.TwipsParaPixelsY(g.GetRowHeight(0)), 3 * QFontMetrics(negrito, g.viewport()).lineSpacing());
    EXPECT_GT(g.GetRowHeight(0), 2 * UmaLinha(g));
    Capturar(g, "cabecalho_produtos.png");
}

TEST_F(Cabecalho, EveryKindShowsItsTitlesWholeAndNeverLessThanTwoLines) {
    for (int k = 1; k <= NUM_TIPOS_DADO; ++k) {
        SCOPED_TRACE(g_szTitulosTipoDado[k]);
        CMSHFlexGrid& g = Dados(k);
        for (long c = 0; c < g.GetCols(); ++c) EXPECT_EQ(TituloCortado(g, c), "") << c;
        EXPECT_GE(g.GetRowHeight(0), 2 * UmaLinha(g));
    }
}

} // namespace
