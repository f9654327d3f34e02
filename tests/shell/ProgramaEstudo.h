#pragma once
// The running program with its study windows, for tests of the study window and of File New:
// the application started (no first-run File New), and File New answered as the test says.
#include "shell/CChildFrame.h"
#include "shell/CDadosEmpreendimentoDlg.h"
#include "shell/CJanelaAbertura.h"
#include "shell/CMainFrame.h"
#include "shell/CNovoEstudoDlg.h"
#include "shell/CQuorimexApp.h"
#include "shell/ProgramaEmExecucao.h"

#include "model/CQuorimexDoc.h"
#include "platform/Perfil.h"
#include "support/ExecucaoRoteirizada.h"
#include "support/PastaTemporaria.h"
#include "support/PromptsRoteirizados.h"

#include <QCoreApplication>
#include <QSettings>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class ProgramaEstudo : public ::testing::Test {
protected:
    void SetUp() override {
        m_pApp = IniciarPrograma();
        ASSERT_TRUE(m_pApp);
    }
    void TearDown() override { EncerrarPrograma(m_pApp); }

    CMainFrame* Principal() const { return dynamic_cast<CMainFrame*>(m_pApp->m_pMainWnd); }
    std::vector<CDocument*> Documentos() const {
        std::vector<CDocument*> d;
        for (auto& t : m_pApp->Templates())
            for (CDocument* p : t->GetDocuments()) d.push_back(p);
        return d;
    }
    std::vector<CChildFrame*> JanelasEstudo() const {
        std::vector<CChildFrame*> v;
        for (CFrameWnd* f : CFrameWnd::Frames())
            if (auto* c = dynamic_cast<CChildFrame*>(f); c && !c->IsDestroying()) v.push_back(c);
        return v;
    }

    // File New with the study-type dialog answered (IDOK: the offered kind) and the enterprise
    // data dialog played by preencher (null: Cancel).
    void ArquivoNovo(int nRespostaTipo, const std::function<void(CDadosEmpreendimentoDlg&)>& preencher) {
        ExecucaoRoteirizada execucao([&](CDialog& d) -> int {
            m_dialogos.push_back(d.IdModelo());
            if (d.IdModelo() == IDD_NOVO_ESTUDO) {
                if (nRespostaTipo != IDOK) return nRespostaTipo;
                d.OnOK();
                return d.Resultado();
            }
            if (d.IdModelo() == IDD_DADOS_EMPREENDIMENTO) {
                if (!preencher) return IDCANCEL;
                preencher(static_cast<CDadosEmpreendimentoDlg&>(d));
                return d.Resultado();
            }
            return IDCANCEL;
        });
        Principal()->SendMessage(WM_COMMAND, ID_FILE_NEW);
        QCoreApplication::processEvents();
    }
    // The enterprise data every new study of these tests gets.
    static void DadosValidos(CDadosEmpreendimentoDlg& d) {
        d.SetDlgItemText(IDC_NOME_EMPREENDIMENTO, "Laticínios São João");
        d.SetDlgItemText(IDC_CIDADE, "Maringá");
        d.SetDlgItemText(IDC_UF, "PR");
        d.m_gradeTaxas.SetCellText(1, 1, "10,00");
        d.m_gradeTaxas.SetCellText(2, 1, "5,00");
        d.m_gradeTaxas.SetCellText(2, 2, "1,00");
        d.OnOK();
    }
    // A new, empty study saved in the test's folder; its window.
    CChildFrame* NovoEstudo(const std::string& nome = "estudo.qrx") {
        m_prompts.EsperarMensagem(IDP_PERGUNTA_SALVAR, IDYES).EsperarArquivo(m_pasta / nome);
        ArquivoNovo(IDOK, &DadosValidos);
        auto janelas = JanelasEstudo();
        return janelas.empty() ? nullptr : janelas.back();
    }

    PromptsRoteirizados m_prompts;
    PastaTemporaria m_pasta;
    std::unique_ptr<CQuorimexApp> m_pApp;
    std::vector<unsigned> m_dialogos; // the dialogs File New ran, in order
};
