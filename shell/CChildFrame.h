#pragma once
// The study window: the MDI child that holds a study's summary view and carries menu 176.
// It dispatches every study command through one table: each row holds the command's guards
// (a list count that must be above zero, else a message), whether the study's other windows
// are closed first, and the action. A row without an action (its window or dialog does not
// exist yet) is shown disabled.
#include "platform/Afx.h"

#include <array>
#include <functional>
#include <vector>

class CQuorimexDoc;

class CChildFrame : public CMDIChildWnd {
public:
    CChildFrame();
    ~CChildFrame() override;

    bool PreCreateWindow(unsigned& dwStyle) override;
    bool OnCreateClient(CCreateContext* pContext) override;
    // Always maximised, whatever it is told.
    void ActivateFrame(int nCmdShow = -1) override;
    // The study's data-entry and result windows go first.
    bool DestroyWindow() override;
    // The document's save question; Cancel keeps the window open.
    void OnClose() override;

    CQuorimexDoc* Documento();

    // Destroys the data-entry window and every result window registered in the document's
    // thirteen slots, without their close message (no save question of their own).
    void FecharJanelasResultado();
    // The data-entry window for the data kind already written into nTipoDado.
    void AbrirDadosTipo();
    // The scenario-data view for the document's m_nCenarioTabelas.
    void AbrirCenarios();
    // Resultados (32817): a new report, linked to this study and its margins, with the study's
    // summary written into it; message 270 when the report cannot be made.
    void OnResultados();
    // The popup of command 32882 under its button of the "Edição" toolbar.
    void OnParametrosIniciais();

    // Closes the study's windows, then opens a frame with a view of the study in one of the
    // document's slots (a plain child frame when pFrame is null). Null, with the slot cleared,
    // when the frame cannot be created.
    CFrameWnd* AbrirJanela(CFrameWnd* CQuorimexDoc::*pSlot, const CRuntimeClass* pView,
                           const CRuntimeClass* pFrame = nullptr);

    // ---- the command table ----
    using Acao = std::function<void(CChildFrame&)>;
    // The count anQuantidade[nIndiceQuantidade] must be above zero, else message nMensagem
    // (warning icon, OK). nMensagem 0: no guard.
    struct Guarda {
        int nIndiceQuantidade = -1;
        unsigned nMensagem = 0;
    };
    struct Comando {
        unsigned nId = 0;
        std::array<Guarda, 2> aGuardas{}; // tested in this order
        bool bFechar = false;             // the study's windows are closed before the action
        Acao acao;                        // null: not available yet, the command is disabled
        bool (*pfnPronto)() = nullptr;    // set: the action also needs this to be true
        bool bSoCalculado = false;        // enabled only while the study is calculated
    };
    static const std::vector<Comando>& Tabela();
    static const Comando* ComandoDe(unsigned nId);
    // An action that takes the place of a row's own (a window wired from its own source, or a
    // test's stand-in); a null action removes it. Returns the one it replaces.
    static Acao InstalarAcao(unsigned nId, Acao acao);
    // Whether a command can be chosen now (what its menu item shows).
    bool Habilitado(unsigned nId);
    // Runs a command: guards, closing, action.
    void Executar(unsigned nId);

    // The frame and view classes of the data-entry window and of the mass balance, which the
    // study window knows from the start (the windows it opens know nothing of it). A test may
    // change them; while one is not set, its commands stay disabled.
    struct ClassesJanela {
        const CRuntimeClass* pFrame = nullptr;
        const CRuntimeClass* pView = nullptr;
    };
    static ClassesJanela& classesDados();
    static ClassesJanela& classesBalancoMassa();
    // The scenario-data view (CCenariosView) once it exists.
    static const CRuntimeClass*& classeCenarios();

    // Runs a modal dialog of class T built with no parent, prepared by f(dialog, document).
    template <class T, class F>
    static Acao Dialogo(F preparar) {
        return [preparar](CChildFrame& frame) {
            if (CQuorimexDoc* doc = frame.Documento()) {
                T dlg;
                preparar(dlg, *doc);
                dlg.DoModal();
            }
        };
    }

private:
    void OnComando(unsigned nId);
    void OnAtualizarComando(CCmdUI* pCmdUI);
};

// Wires the study windows into the application: the study template's frame and view, and
// File New's study-type dialog.
void LigarJanelasEstudo();
