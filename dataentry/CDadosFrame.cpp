#include "dataentry/CDadosFrame.h"

#include "model/CQuorimexDoc.h"
#include "platform/grid/CMSHFlexGrid.h"

#include <cstring>

int CMolduraBarraEdicao::OnCreate() {
    if (CMDIChildWnd::OnCreate() == -1) return -1;
    if (!m_barraEdicaoDados.Criar(this)) return -1;
    RecalcLayout();
    return 0;
}

CDadosFrame::CDadosFrame() = default;

void CDadosFrame::OnClose() {
    CView* pView = GetActiveView();
    auto* pDoc = dynamic_cast<CQuorimexDoc*>(GetActiveDocument());
    if (!pView || !pDoc || !pDoc->m_pEstudo) {
        DestroyWindow();
        return;
    }
    RegistroEstudo& r = *pDoc->m_pEstudo;
    const int k = r.nTipoDado;
    bool bModificado = false, bValoresAlterados = false;
    if (CEdicaoPendente* p = pDoc->m_pEdicaoPendente; p && p->VisaoEdicao() == pView) {
        bModificado = p->EdicaoModificada();
        bValoresAlterados = p->ValoresAlteradosEdicao();
    }
    // The widths the user set go into the study. A column of width 0 is one the grid hides
    // (or nobody can see): its stored width stays, so an unchanged grid is not "modified".
    if (CMSHFlexGrid* g = pView->findChild<CMSHFlexGrid*>(); g && k >= 0 && k < NUM_TIPOS_TABELA) {
        bool bDiferente = false;
        auto comparar = [&](long nColuna, int& nGuardada) {
            if (nColuna >= g->GetCols()) return;
            long n = g->GetColWidth(nColuna);
            if (n > 0 && n != nGuardada) {
                bDiferente = true;
                nGuardada = int(n);
            }
        };
        RegistroEstudo novo = r;
        for (int i = 0; i < NUM_COLUNAS_DADOS && i + 4 < g->GetCols(); ++i) comparar(i + 4, novo.anLarguraColuna[i][k]);
        comparar(2, novo.anLarguraNome[k]);
        comparar(3, novo.anLarguraUnidade[k]);
        if (bDiferente) {
            pDoc->SetModifiedFlag(true);
            r = novo;
            bModificado = true;
        }
    }
    if (PerguntarFechamentoEdicao(*pDoc, bModificado, bValoresAlterados, true, true)) DestroyWindow();
}

bool PerguntarFechamentoEdicao(CQuorimexDoc& doc, bool bModificado, bool bValoresAlterados, bool bEconomico,
                               bool bReedicao) {
    if (!doc.m_pEstudo) return true;
    if (!bModificado && !bValoresAlterados) return true;
    RegistroEstudo& r = *doc.m_pEstudo;
    const RegistroEstudo antes = r;
    const bool bModificadoAntes = doc.IsModified();
    if (bValoresAlterados) {
        doc.InvalidarResultados(bEconomico, bReedicao);
        // Results cleared after an earlier save still have to reach the file.
        if (std::memcmp(&antes, &r, sizeof r) != 0) doc.SetModifiedFlag(true);
    }
    if (!doc.SaveModified()) {
        // Cancelar, or Sim with a save that failed (reported): the study is as it was,
        // counts included, so it still matches its file.
        r = antes;
        doc.SetModifiedFlag(bModificadoAntes);
        return false;
    }
    if (doc.IsModified()) {
        // Não: the window's edits go with its lists; the results still describe the file.
        r = antes;
        doc.SetModifiedFlag(bModificadoAntes);
    }
    doc.UpdateAllViews(nullptr, HINT_DADOS_ALTERADOS);
    return true;
}
