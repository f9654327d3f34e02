#pragma once
// A study in memory under a main frame, with a stand-in for the study window as the document's
// first frame (it records the commands it receives), and result views opened in plain MDI
// child frames as the study window opens them.
#include "dataentry/JanelaEdicaoTeste.h"
#include "model/CQuorimexDoc.h"
#include "model/EstudoTeste.h"
#include "platform/Afx.h"
#include "results/CResultadosView.h"
#include "support/PromptsRoteirizados.h"

#include <QApplication>
#include <QCoreApplication>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace resultados_teste {

// The summary view's place: the document's first view.
class ViewEstudoTeste : public CView {};

// The study window's place: every command id it is sent, in order.
class MolduraEstudoTeste : public CMDIChildWnd {
public:
    MolduraEstudoTeste() {
        MapaDe(this).ComandoFaixa(32768, 57343, &MolduraEstudoTeste::Receber);
    }
    void Receber(unsigned nId) { m_recebidos.push_back(nId); }
    std::vector<unsigned> m_recebidos;
};

// The main frame's place: what the views asked of the navigation bar, in order.
class PrincipalTeste : public CMDIFrameWnd {
public:
    void MostrarBarraNavegacao(bool bMostrar) override { m_navegacao.push_back(bMostrar); }
    std::vector<bool> m_navegacao;
};

class JanelaResultado : public ::testing::Test {
protected:
    void SetUp() override {
        m_pPrincipal = new PrincipalTeste;
        DefinirJanelaPrincipal(m_pPrincipal);
        m_pPrincipal->LoadFrame(131);
        m_pPrincipal->resize(1000, 700);
        m_pPrincipal->show();
        estudo.Doc().m_bAutoDelete = false;
        estudo.Doc().SetTitle("estudo.qrx");
    }
    void TearDown() override {
        for (CFrameWnd* f : {m_pResultado, static_cast<CFrameWnd*>(m_pEstudo)})
            if (f) f->DestroyWindow();
        Esvaziar();
        delete m_pPrincipal;
        DefinirJanelaPrincipal(nullptr);
        Esvaziar();
    }
    static void Esvaziar() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    // The study window's stand-in, then the result view of class V in its own frame, which
    // the document's slot records as the study window does.
    template <class V>
    V* Abrir(CFrameWnd* CQuorimexDoc::*pSlot = nullptr) {
        if (!m_pEstudo) m_pEstudo = AbrirMoldura<MolduraEstudoTeste>(estudo.Doc(), RUNTIME_CLASS(ViewEstudoTeste));
        m_pResultado = AbrirMoldura<CMDIChildWnd>(estudo.Doc(), RUNTIME_CLASS(V));
        if (!m_pResultado) return nullptr;
        if (pSlot) estudo.Doc().*pSlot = m_pResultado;
        return dynamic_cast<V*>(m_pResultado->GetActiveView());
    }

    EstudoTeste estudo;
    PrincipalTeste* m_pPrincipal = nullptr;
    MolduraEstudoTeste* m_pEstudo = nullptr;
    CFrameWnd* m_pResultado = nullptr;
};

} // namespace resultados_teste
