/*
 * Runs the save question and, on a yes, the steps from storing the values to writing the study and
 * refreshing its views. GravarEstudoAgora does the writing and can also be called alone.
 */
#include "dataentry/PerguntaGravar.h"

#include "model/CQuorimexDoc.h"
#include "platform/core/Prompt.h"
#include "resources/ids.h"

#include <filesystem>
#include <string>

RespostaGravar PerguntarGravar(CQuorimexDoc& doc, const std::function<void()>& armazenar,
                               InvalidacaoResultados invalidacao) {
    const int nResposta = AfxMessageBox(IDP_SALVAR_ALTERACOES, MB_YESNOCANCEL | MB_ICONQUESTION);
    if (nResposta == IDCANCEL) return RespostaGravar::Cancelado;
    // Only an explicit yes goes on to change the study.
    if (nResposta != IDYES) return RespostaGravar::Descartado;

    doc.SetModifiedFlag(true);
    // The caller chooses the side of armazenar on which results are cleared; the save comes after
    // both, so the file gets the new values.
    if (invalidacao == InvalidacaoResultados::AntesDeArmazenar) doc.InvalidarResultados(true, true);
    if (armazenar) armazenar();
    if (invalidacao == InvalidacaoResultados::DepoisDeArmazenar) doc.InvalidarResultados(true, true);

    const RespostaGravar resultado = GravarEstudoAgora(doc);
    // Views are refreshed even when the save failed, because the record in memory has changed.
    doc.UpdateAllViews(nullptr);
    return resultado;
}

RespostaGravar GravarEstudoAgora(CQuorimexDoc& doc) {
    const std::string caminho = doc.GetPathName();
    // A study never saved has no file yet: it stays modified and its first save asks for
    // the name.
    if (caminho.empty()) {
        doc.SetModifiedFlag(true);
        return RespostaGravar::NaoGravado;
    }
    if (!doc.OnSaveDocument(caminho)) {
        doc.SetModifiedFlag(true);
        AfxFormatMessageBox(IDP_FALHA_GRAVAR_ARQUIVO, std::filesystem::path(caminho).filename().string(),
                            MB_OK | MB_ICONEXCLAMATION);
        return RespostaGravar::NaoGravado;
    }
    return RespostaGravar::Gravado;
}
