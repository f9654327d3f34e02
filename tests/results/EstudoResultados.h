#pragma once
// A small calculated study on disk, opened in its document, and a result view of it in a frame
// of its own, as the study window opens one: what the result views' tests start from.
#include "dataentry/JanelaEdicaoTeste.h"
#include "results/CCalculoCGView.h"
#include "results/CDepreciacaoContabil.h"
#include "results/CFluxoView.h"
#include "results/CReceitasView.h"
#include "results/CResultadosView.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>

// Three products: "Leite" (1 000 a year, prices 10 at home and 12 abroad rising 10 % a year,
// shares 20 % export, 50 % in the state, 30 % to other states, 90 days to receive on credit),
// "Queijo" (wants 1 000, its critical input allows 0.8 x 0.5 x 400 = 160, sold in the state at
// 1) and "Soro" (its critical input is not one of the main inputs: it sells nothing). Main
// input 0 costs 2 in the state and Leite uses 0.5 of it per unit (1 000 a year), 90 days in
// stock, half bought on credit at 90 days; 90 days of minimum cash; no taxes, fixed or variable
// costs. Horizons follow the rate (40 % remuneration, risk 0 moved 10 % a scenario). The
// replacement-cost figures depreciate 900 000 of buildings over 13 years and 600 000 of
// machines over 5; the economic value is the replacement cost in scenario 0, half of it in 1,
// 0 in the others.
inline void MontarEstudoResultados(EstudoTeste& e) {
    RegistroEstudo& r = e.Estudo();
    r.bPeriodoPelaTMA = 1;
    r.dTaxaRemuneracao = 40;
    r.dTaxaRisco = 0;
    r.dVariacaoRisco = 10;
    r.bCalculado = 1;
    r.nCenario = 0;
    r.nDiasCaixaMinimo = 90;
    r.nDiasPagamentoImpostos = 0;
    r.dCoefValorizacao = 0;
    r.bManutencaoCriticidade = 1;
    r.dCustoManutencaoPredeterminado = 0;
    r.dValorBenfeitorias = 1000000;
    r.dPercEdificacoes = 90;
    r.dValorEquipamentos = 500000;
    r.dValorEnxoval = 0;
    r.nVidaMaquinas = 5;
    r.nVidaEdificacoes = 13;
    r.dValorReedicao = 2000000;
    r.adValorEconomico[0] = 2000000;
    r.adValorEconomico[1] = 1000000;

    RegistroItem& i0 = e.AdicionarInsumoPrincipal({1e9, 0, 2, 0, 0, 0, 0, 100, 0});
    EstudoTeste::Preencher(i0.adCapitalGiro, {90, 0, 0, 50, 90});
    e.AdicionarInsumoPrincipal({400});

    RegistroItem& leite = e.AdicionarProduto({1000, 0, 0, 0, 0, 0, 0, 10, 12, 10, 0, 20, 50, 30});
    std::strcpy(leite.szNome, "Leite");
    std::strcpy(leite.szUnidade, "l");
    EstudoTeste::Preencher(leite.adCapitalGiro, {0, 90, 100});
    e.Balanco(0).adCoeficiente[0] = 0.5;

    RegistroItem& queijo = e.AdicionarProduto({1000, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 100, 0});
    std::strcpy(queijo.szNome, "Queijo");
    std::strcpy(queijo.szUnidade, "kg");
    RegistroBalancoMassa& mb = e.Balanco(1);
    mb.nInsumoCritico = 1;
    mb.dRendimento = 80;
    mb.dPercMaximo = 50;

    RegistroItem& soro = e.AdicionarProduto({100, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 100, 0});
    std::strcpy(soro.szNome, "Soro");
    std::strcpy(soro.szUnidade, "l");
    e.Balanco(2).nInsumoCritico = 5;
}

class VisaoResultados : public ::testing::Test {
protected:
    void SetUp() override { estudo = std::make_unique<EstudoParaJanela>(MontarEstudoResultados); }
    void TearDown() override {
        Fechar();
        estudo.reset();
        janelas_teste::Ambiente::Esvaziar();
    }
    // The view of class V in a frame held in the document's slot, as the study window opens it.
    template <class V>
    V* Abrir(CFrameWnd* CQuorimexDoc::*pSlot) {
        Fechar();
        m_pSlot = pSlot;
        frame = AbrirMoldura<CMDIChildWnd>(Doc(), RUNTIME_CLASS(V));
        if (!frame) return nullptr;
        Doc().*pSlot = frame;
        return dynamic_cast<V*>(frame->GetActiveView());
    }
    // The view of the window a slot holds: cash flow, working capital, revenues or depreciation.
    CResultadosView* AbrirNoSlot(CFrameWnd* CQuorimexDoc::*pSlot) {
        if (pSlot == &CQuorimexDoc::m_pFrameFluxoCaixa) return Abrir<CFluxoView>(pSlot);
        if (pSlot == &CQuorimexDoc::m_pFrameCapitalGiro) return Abrir<CCalculoCGView>(pSlot);
        if (pSlot == &CQuorimexDoc::m_pFrameReceitas) return Abrir<CReceitasView>(pSlot);
        if (pSlot == &CQuorimexDoc::m_pFrameDepreciacao) return Abrir<CDepreciacaoContabil>(pSlot);
        return nullptr;
    }
    void Fechar() {
        if (frame && !frame->IsDestroying()) frame->DestroyWindow();
        frame = nullptr;
        janelas_teste::Ambiente::Esvaziar();
    }
    // The item lists can no longer be read: the study's file is gone.
    void SemArquivo() {
        Doc().LiberarListas();
        std::filesystem::remove(estudo->Caminho());
    }
    // One step of the view's spin (a result view or the gallery), as an arrow press sends it;
    // the notification's result.
    template <class V>
    static long Passo(V& v, int iDelta) {
        NMUPDOWN nm{};
        nm.hdr.idFrom = V::IDC_SPIN_CENARIO;
        nm.hdr.code = UDN_DELTAPOS;
        nm.iDelta = iDelta;
        long resultado = -1;
        v.OnDeltaposSpinCenario(&nm.hdr, &resultado);
        return resultado;
    }
    static std::string Titulo(CResultadosView& v) { return v.m_wndTitulo.GetWindowText(); }

    CQuorimexDoc& Doc() { return estudo->Doc(); }
    RegistroEstudo& Registro() { return estudo->Registro(); }

    janelas_teste::Ambiente amb;
    std::unique_ptr<EstudoParaJanela> estudo;
    CMDIChildWnd* frame = nullptr;
    CFrameWnd* CQuorimexDoc::*m_pSlot = nullptr;
};
