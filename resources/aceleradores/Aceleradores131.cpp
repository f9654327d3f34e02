// Accelerators 131: the main frame's keys; windows without a table of their own use them too.
#include "resources/Recursos.h"
#include "resources/idsComandos.h"

namespace {
// Pairs key texts with command ids in table 131 and passes it to a namespace-scope object, so it
// is registered during static initialization and not by a call from here. Undo, cut, copy and
// paste are each reachable by two keys: both "Ctrl+Z" and "Alt+Backspace" give ID_EDIT_UNDO, for
// instance. A command may therefore repeat, but each key text stands once, and a new entry must
// keep it so or one key would name two commands. "Esc" maps to the bare number 32768.
RegistroRecurso g_registro(TabelaAceleradores{131,
                                              {
                                                  {"Ctrl+N", ID_FILE_NEW},
                                                  {"Ctrl+O", ID_FILE_OPEN},
                                                  {"Ctrl+S", ID_FILE_SAVE},
                                                  {"Ctrl+P", ID_FILE_PRINT},
                                                  {"Ctrl+Z", ID_EDIT_UNDO},
                                                  {"Ctrl+X", ID_EDIT_CUT},
                                                  {"Ctrl+C", ID_EDIT_COPY},
                                                  {"Ctrl+V", ID_EDIT_PASTE},
                                                  {"Alt+Backspace", ID_EDIT_UNDO},
                                                  {"Shift+Del", ID_EDIT_CUT},
                                                  {"Ctrl+Ins", ID_EDIT_COPY},
                                                  {"Shift+Ins", ID_EDIT_PASTE},
                                                  {"F6", ID_NEXT_PANE},
                                                  {"Shift+F6", ID_PREV_PANE},
                                                  {"Shift+F1", ID_CONTEXT_HELP},
                                                  {"F1", ID_HELP},
                                                  {"Esc", 32768},
                                              }});
} // namespace
