#pragma once
// The in-cell editor of the dialogs' small grids: a hidden edit, child of the grid, laid over
// the current cell. F2 or a typed character on an editable cell opens it with the cell's
// text selected (other cells swallow both); Enter in it hands over to the dialog, which
// reads the text back into the cell; the caret keys stay in it; Esc is swallowed everywhere.
#include <functional>
#include <string>

class CMSHFlexGrid;
class QKeyEvent;
class QLineEdit;
class QObject;
class QString;

// Makes the edit the grid's hidden editor of at most nLimite characters; pFiltro (the
// dialog) sees its keys and the grid's first.
void PrepararEditorCelula(CMSHFlexGrid& grade, QLineEdit* pEditor, int nLimite, QObject* pFiltro);

// Opens the editor over the grid's current cell; with bComTexto the typed text replaces the
// cell's selected text.
void AbrirEditorCelula(CMSHFlexGrid& grade, QLineEdit* pEditor, const QString& textoDigitado, bool bComTexto);

// Hides the editor and gives back its text, for the dialog to read as it reads a typed number.
std::string FecharEditorCelula(QLineEdit* pEditor);

// A key for the grid or its editor, before either sees it: true when it was taken.
// bEditavel says whether the grid's current cell may be edited; fechar runs on Enter in the
// editor.
bool TeclaEditorCelula(CMSHFlexGrid& grade, QLineEdit* pEditor, QObject* pAlvo, QKeyEvent* pTecla, bool bEditavel,
                       const std::function<void()>& fechar);
