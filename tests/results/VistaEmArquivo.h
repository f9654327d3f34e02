#pragma once
// A window of class V opened on a study saved to a file, as the study window opens it (and
// again, for the same study); with a slot, the document holds the frame there.
#include "dataentry/JanelaEdicaoTeste.h"
#include "model/CQuorimexDoc.h"
#include "platform/Dialogo.h"
#include "platform/core/Cp1252.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

// Names are kept in the record as Windows-1252.
inline void NomearItem(RegistroItem& it, const char* szNome, const char* szUnidade) {
    cp1252::deUtf8(szNome, it.szNome);
    cp1252::deUtf8(szUnidade, it.szUnidade);
}

template <class V>
class VistaEmArquivo : public ::testing::Test {
public:
    explicit VistaEmArquivo(CFrameWnd* CQuorimexDoc::*pSlot = nullptr) : m_pSlot(pSlot) {}
    void TearDown() override { Fechar(); }

    V* Abrir(const std::function<void(EstudoTeste&)>& monta) {
        estudo = std::make_unique<EstudoParaJanela>(monta);
        return Reabrir();
    }
    V* Reabrir() {
        Fechar();
        frame = AbrirMoldura<CMDIChildWnd>(estudo->Doc(), RUNTIME_CLASS(V));
        view = frame ? dynamic_cast<V*>(frame->GetActiveView()) : nullptr;
        if (view && m_pSlot) estudo->Doc().*m_pSlot = frame;
        return view;
    }
    void Fechar() {
        if (frame) frame->DestroyWindow();
        frame = nullptr;
        view = nullptr;
        janelas_teste::Ambiente::Esvaziar();
    }
    // One press of the scenario spin (+1 up, -1 down), as the user gives it.
    void Passo(int nDelta) {
        auto* spin = dynamic_cast<ControleUpDown*>(view->ControleFilho(V::IDC_SPIN_CENARIO));
        ASSERT_NE(spin, nullptr);
        spin->Passo(nDelta);
    }
    const CMSHFlexGrid& G() const { return view->m_grade; }
    std::string T(long r, long c) const { return G().GetCellText(r, c); }
    std::string Titulo() const { return view->m_wndTitulo.GetWindowText(); }

    janelas_teste::Ambiente amb;
    std::unique_ptr<EstudoParaJanela> estudo;
    CMDIChildWnd* frame = nullptr;
    V* view = nullptr;

private:
    CFrameWnd* CQuorimexDoc::*m_pSlot;
};
