#pragma once
// The small study of the scenario-data and requirement views, worked by hand, opened from a
// file in a document of its own, and the views' frames made as the study window makes them.
//
// Two products, both limited by "Leite" (capacity 1 000, yield and share 100 %):
//   "Queijo"   first-year production 800, +100 % in year 2, then flat; increment 10 %;
//              share inside the state 60 with increment 20 (points)
//   "Manteiga" first-year production 900, flat; increment 10 %; excluded
// Main inputs and coefficients (Queijo, Manteiga):
//   "Leite" capacity 1 000: 0,5 and 0,5
//   "Creme" capacity 1 500: 1 and 1
//   "Sal"   capacity 2 000: a co-product of Queijo (its coefficient 3 counts as 0), 2
// One other input, "Embalagem", quantity 100 (follows the products' volume).
// Horizon from a 400 % rate with 10 points of risk variation: 3 years in scenarios 0-3,
// 4 years in scenarios 4-6.
#include "dataentry/JanelaEdicaoTeste.h"
#include "platform/core/Cp1252.h"
#include "results/CResultadosView.h"

#include <QDir>
#include <QPointer>

#include <gtest/gtest.h>

#include <string>

namespace estudo_cenarios {

inline void Montar(EstudoTeste& e) {
    RegistroEstudo& r = e.Estudo();
    cp1252::deUtf8("Laticínio Vale", r.szNomeEmpreendimento);
    r.bPeriodoPelaTMA = 1;
    r.dTaxaRemuneracao = 400;
    r.dTaxaRisco = 0;
    r.dVariacaoRisco = 10;

    RegistroItem& queijo = e.AdicionarProduto({800, 100, 0, 0, 0, 0, 0, 50, 60, 1, 0, 10, 60, 30});
    cp1252::deUtf8("Queijo", queijo.szNome);
    cp1252::deUtf8("kg", queijo.szUnidade);
    EstudoTeste::Preencher(queijo.adVariacao, {10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 20});
    queijo.nCorNome = int(RGB(200, 0, 0));
    queijo.abEstiloNome[0] = 1;
    queijo.abEstiloUnidade[1] = 1;
    queijo.anCorCelula[7][SECAO_BASE] = int(RGB(0, 0, 200));
    queijo.abItalico[7][SECAO_BASE] = 1;
    // Styles of columns the view does not style (the last four of a product).
    queijo.abNegrito[12][SECAO_BASE] = 1;
    queijo.anCorCelula[12][SECAO_BASE] = int(RGB(0, 200, 0));

    RegistroItem& manteiga = e.AdicionarProduto({900, 0, 0, 0, 0, 0, 0, 40, 0, 0, 0, 0, 100, 0});
    cp1252::deUtf8("Manteiga", manteiga.szNome);
    cp1252::deUtf8("kg", manteiga.szUnidade);
    EstudoTeste::Preencher(manteiga.adVariacao, {10});
    manteiga.bExcluido = 1;

    const char* nomes[] = {"Leite", "Creme", "Sal"};
    const double capacidades[] = {1000, 1500, 2000};
    for (int j = 0; j < 3; ++j) {
        RegistroItem& i = e.AdicionarInsumoPrincipal({capacidades[j], 1, 2, 3, 5, 0, 30, 40, 30});
        cp1252::deUtf8(nomes[j], i.szNome);
        cp1252::deUtf8(j == 2 ? "kg" : "l", i.szUnidade);
    }
    e.InsumoPrincipal(1).abSublinhado[8][SECAO_BASE] = 1; // the last input column keeps no style
    e.InsumoPrincipal(1).abSublinhado[7][SECAO_BASE] = 1;
    const double coeficientes[2][3] = {{0.5, 1, 3}, {0.5, 1, 2}};
    for (int p = 0; p < 2; ++p)
        for (int j = 0; j < 3; ++j) e.Balanco(p).adCoeficiente[j] = coeficientes[p][j];
    e.Balanco(0).abCoproduto[2] = 1;

    RegistroItem& emb = e.AdicionarDemaisInsumo({100, 1, 1, 1, 0, 0, 0, 100, 0});
    cp1252::deUtf8("Embalagem", emb.szNome);
    cp1252::deUtf8("un", emb.szUnidade);
}

// A result view of class V in a plain child frame registered in the document's slot.
template <class V>
class JanelaResultado : public ::testing::Test {
protected:
    void TearDown() override { Fechar(); }
    // Opens the view; false when the frame or the view could not be made.
    bool Abrir(CFrameWnd* CQuorimexDoc::*pSlot) {
        m_pSlot = pSlot;
        frame = AbrirMoldura<CMDIChildWnd>(estudo.Doc(), RUNTIME_CLASS(V));
        if (!frame) return false;
        estudo.Doc().*pSlot = frame.data();
        view = dynamic_cast<V*>(frame->GetActiveView());
        return view != nullptr;
    }
    void Fechar() {
        if (frame && !frame->IsDestroying()) frame->DestroyWindow();
        janelas_teste::Ambiente::Esvaziar();
    }
    CMSHFlexGrid& Grade() { return view->m_grade; }
    std::string Celula(long r, long c) { return Grade().GetCellText(r, c); }
    std::string Titulo() { return view->m_wndTitulo.GetWindowText(); }
    // With QRX_CAPTURAS set to a folder, the view as it shows now is written there.
    void Capturar(const char* nome, int nLargura = 1100, int nAltura = 380) {
        const QByteArray pasta = qgetenv("QRX_CAPTURAS");
        if (pasta.isEmpty()) return;
        view->resize(nLargura, nAltura);
        view->OnSize(0, nLargura, nAltura);
        view->grab().toImage().save(QDir(QString::fromLocal8Bit(pasta)).filePath(nome));
    }
    // One press of the spin's arrow, as the user gives it (+1 up, -1 down).
    void Girar(int nDelta) { static_cast<ControleUpDown*>(view->m_spinCenario.GetWidget())->Passo(nDelta); }

    janelas_teste::Ambiente amb;
    EstudoParaJanela estudo{Montar};
    QPointer<CMDIChildWnd> frame;
    V* view = nullptr;
    CFrameWnd* CQuorimexDoc::*m_pSlot = nullptr;
};

} // namespace estudo_cenarios
