#pragma once
// The report editor's document types: how a report file is read and written, which
// entries the open and save dialogs offer, and the detection of a file's type.
#include "platform/core/Arquivo.h"

#include <string>
#include <vector>

enum : int {
    TIPO_DOC_NENHUM = -1, // file not openable; document not yet typed
    TIPO_DOC_WORD2 = 0,
    TIPO_DOC_WORD6_EXTERNO = 1,
    TIPO_DOC_WORD6 = 2,
    TIPO_DOC_WRITE = 3,
    TIPO_DOC_RTF = 4,
    TIPO_DOC_TEXTO = 5,
    TIPO_DOC_TEXTO_DOS = 6,
    TIPO_DOC_TODOS = 7,
    TIPO_DOC_EXECUTAVEL = 8,
    TIPO_DOC_EMBUTIDO = 9,
    NUM_TIPOS_DOCUMENTO = 10,
};

// Sub-strings of a type's string resource.
enum : int {
    TEXTO_TIPO_NOME_GRAVAR = 0,
    TEXTO_TIPO_NOME_ABRIR = 1,
    TEXTO_TIPO_PADRAO = 2,
    TEXTO_TIPO_NOME_DOCUMENTO = 3,
};

// Paths of the two converter libraries; start-up sets them to the program's folder
// followed by the library names below. The table refers to the strings themselves.
extern std::string g_strConversorWord6;
extern std::string g_strConversorWrite;
inline constexpr const char* kArquivoConversorWord6 = "MSWD6_32.WPC";
inline constexpr const char* kArquivoConversorWrite = "WRITE32.WPC";

// Whether the system has double-byte character support enabled; never on this platform.
// Read by the converter check, which then drops the MS-DOS text type.
extern bool g_bSuporteDBCS;

struct CTipoDocumento {
    int nTipo;
    int nIdTexto;    // line-feed separated: save name, open name, pattern, document name; 0 = none
    int bLeitura;
    int bGravacao;
    int bDuplicado;  // repeats another row's string; never listed in a dialog
    const std::string* pstrConversor; // converter library path, or null
    int nIdIcone;    // group icon of the report window for this type

    // Sub-string n of the row's string (empty without a string or such a sub-string).
    std::string ObterTexto(int n) const;
};

extern CTipoDocumento g_tiposDocumento[NUM_TIPOS_DOCUMENTO];

// TRUE exactly for the two plain-text types.
bool EhTipoTexto(int nTipo);

// The type of the file at `caminho` from its first bytes (or, when empty, from its
// extension); -1 when it cannot be opened, with the cause in `pExcecao` when given.
int ObterTipoDocumento(const std::string& caminho, CFileException* pExcecao);

// Whether `caminho` is a compound file whose root storage holds the summary-information
// stream ("\x05SummaryInformation").
bool TemResumoOLE(const std::string& caminho);

// Once per run: the types whose converter library is missing can be neither read nor
// written; on a double-byte system neither can MS-DOS text.
void ProcurarConversores();

// Default extension of a type: its pattern without the first character (".doc", ".*").
std::string ObterExtensaoTipo(int nTipo);

// Types of the open list (bAbrir) or of the save list, in table order.
std::vector<int> ObterListaTipos(bool bAbrir);
int ObterTipoPorIndice(int nIndice, bool bAbrir);
int ObterIndicePorTipo(int nTipo, bool bAbrir);

// Filter text of a file dialog: name, NUL, pattern, NUL for each listed type; the
// string's own terminator ends it.
std::string ObterFiltrosArquivo(bool bAbrir);
// The same list as a Qt file-dialog filter ("Name (*.ext);;..."), in the same order, so
// the chosen filter's position maps back through ObterTipoPorIndice.
std::string ObterFiltrosQt(bool bAbrir);

// Only tests call this: the table as built at start and the converter check not yet run.
void ReiniciarTiposDocumento();
