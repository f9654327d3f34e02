#pragma once
// The save question of the study's parameter dialogs: "Deseja salvar as alterações?" with
// Sim, Não and Cancelar. On Sim the study is marked modified, the dialog's values go into
// the record, the results are cleared when the values feed them, and the study is saved to
// its own file at once; a save that fails is reported and the study stays modified.
#include <functional>

class CQuorimexDoc;

// When the stored results are cleared on Sim (economic and replacement values).
enum class InvalidacaoResultados {
    Nenhuma,           // the values do not feed the results
    AntesDeArmazenar,  // cleared, then the values stored
    DepoisDeArmazenar, // the values stored, then cleared
};

enum class RespostaGravar {
    Cancelado,  // Cancelar: nothing stored, the dialog stays open
    Descartado, // Não: nothing stored, the dialog closes
    Gravado,    // Sim: stored and saved
    NaoGravado, // Sim: stored in memory, but the file was not written (reported, or the study
                // has no file yet); the study stays modified
};

// Asks the question and acts on the answer. armazenar writes the dialog's values into the
// record. The dialog closes on every answer but Cancelado.
RespostaGravar PerguntarGravar(CQuorimexDoc& doc, const std::function<void()>& armazenar,
                               InvalidacaoResultados invalidacao);

// The study saved to its own file now, as Sim saves it, without the question: Gravado, or
// NaoGravado when the study has no file yet or the write failed (reported); the study then
// stays modified.
RespostaGravar GravarEstudoAgora(CQuorimexDoc& doc);
