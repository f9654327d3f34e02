// Every study dialog laid out from its template as the user sees it: each control shown lies
// whole inside the dialog, and no two shown controls overlap (a group box may hold others).
// With QRX_CAPTURAS set to a folder the pictures are written there to be looked at.
#include "EstudoEmArquivo.h"

#include "dataentry/CCapGiroParamDlg.h"
#include "dataentry/CCenarioEstudoDlg.h"
#include "dataentry/CDadosAdicionar.h"
#include "dataentry/CDadosDepreciacaoDlg.h"
#include "dataentry/CImpostoRendaDlg.h"
#include "dataentry/COpcoesDepreciacaoDlg.h"
#include "dataentry/CParametrosBenfeitoriasDlg.h"
#include "dataentry/CParettoParamDlg.h"
#include "dataentry/CValorAdotadoDlg.h"
#include "shell/CDadosEmpreendimentoDlg.h"
#include "support/ExecucaoRoteirizada.h"
#include "support/PromptsRoteirizados.h"

#include <QDir>
#include <QGroupBox>
#include <QImage>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

struct CasoDialogo {
    // Names the dialog in the failure text, in the picture file and, after a "d", in the test's
    // name.
    const char* nome;
    // Builds the dialog ready to run. The document is handed in because the dialogs that need it
    // must have their pointers before DoModal.
    std::function<std::unique_ptr<CDialog>(CQuorimexDoc&)> criar;
};

// Serves the dialogs whose one need is m_pDocumento; those that also take the study record, or
// nothing, have their own lambda in the table.
template <class T>
std::unique_ptr<CDialog> ComDocumento(CQuorimexDoc& doc) {
    auto d = std::make_unique<T>();
    d->m_pDocumento = &doc;
    return d;
}

// The table is built on first use, so it is ready for both callers: the test body and the
// generator of the test names.
const std::vector<CasoDialogo>& Casos() {
    static const std::vector<CasoDialogo> casos = {
        {"154", [](CQuorimexDoc& doc) { return std::unique_ptr<CDialog>(new CDadosEmpreendimentoDlg(doc.m_pEstudo, &doc)); }},
        {"155", [](CQuorimexDoc& doc) {
             auto d = std::make_unique<CParettoParamDlg>();
             d->m_pEstudo = doc.m_pEstudo;
             d->m_pDocumento = &doc;
             return std::unique_ptr<CDialog>(std::move(d));
         }},
        {"160", ComDocumento<CImpostoRendaDlg>},
        {"161", [](CQuorimexDoc& doc) {
             auto d = std::make_unique<CDadosDepreciacaoDlg>();
             d->m_pEstudo = doc.m_pEstudo;
             d->m_pDocumento = &doc;
             return std::unique_ptr<CDialog>(std::move(d));
         }},
        {"164", ComDocumento<CParametrosBenfeitoriasDlg>},
        {"165", ComDocumento<CCenarioEstudoDlg>},
        {"333", ComDocumento<CCapGiroParamDlg>},
        {"339", ComDocumento<COpcoesDepreciacaoDlg>},
        {"345", ComDocumento<CValorAdotadoDlg>},
        {"381", [](CQuorimexDoc&) { return std::unique_ptr<CDialog>(new CDadosAdicionar()); }},
    };
    return casos;
}

class DisposicaoDialogos : public EstudoEmArquivo, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(DisposicaoDialogos, ControlsLieInsideAndApart) {
    const CasoDialogo& caso = Casos()[GetParam()];
    PromptsRoteirizados prompts;
    std::vector<std::string> falhas;
    // The checks run inside this hook, which DoModal calls with the dialog laid out; its return
    // value becomes the dialog's answer.
    ExecucaoRoteirizada hook([&](CDialog& d) {
        QWidget* janela = d.GetWidget();
        const QRect area = janela->rect();
        std::vector<QWidget*> controles;
        // Direct children have geometry in the dialog's own coordinates, so it can be compared
        // with the dialog's rectangle and with one another without mapping. Widgets with id 0 are
        // not template controls and are passed over.
        for (QWidget* w : janela->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w->isVisibleTo(janela) && IdControle(w) != 0) controles.push_back(w);
        // Without this an empty list would pass both loops below unnoticed.
        EXPECT_FALSE(controles.empty());
        for (QWidget* w : controles)
            if (!area.contains(w->geometry()))
                falhas.push_back("control " + std::to_string(IdControle(w)) + " outside the dialog");
        // Starting j after i visits each pair once and never compares a control with itself.
        for (std::size_t i = 0; i < controles.size(); ++i)
            for (std::size_t j = i + 1; j < controles.size(); ++j) {
                QWidget* a = controles[i];
                QWidget* b = controles[j];
                // A pair is skipped when either side is a group box, since a frame is meant to
                // enclose other controls.
                if (qobject_cast<QGroupBox*>(a) || qobject_cast<QGroupBox*>(b)) continue;
                // QRect::intersects needs at least one shared pixel, so controls that merely touch
                // edge to edge are accepted.
                if (a->geometry().intersects(b->geometry()))
                    falhas.push_back("controls " + std::to_string(IdControle(a)) + " and " +
                                     std::to_string(IdControle(b)) + " overlap");
            }
        const QByteArray pasta = qgetenv("QRX_CAPTURAS");
        if (!pasta.isEmpty())
            janela->grab().toImage().save(QDir(QString::fromLocal8Bit(pasta)).filePath(QString("dialogo%1.png").arg(caso.nome)));
        return int(IDCANCEL);
    });
    std::unique_ptr<CDialog> d = caso.criar(doc);
    d->DoModal();
    EXPECT_TRUE(falhas.empty()) << caso.nome << ": " << (falhas.empty() ? "" : falhas.front());
}

// The end of the range is exclusive: ten table entries give indices 0 to 9. It has to change with
// the table, or a new dialog goes untested or an index runs past the end.
INSTANTIATE_TEST_SUITE_P(Dialogos, DisposicaoDialogos, ::testing::Range<std::size_t>(0, 10),
                         [](const auto& info) { return std::string("d") + Casos()[info.param].nome; });

} // namespace
