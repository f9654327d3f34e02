// RTF reader: one pass over the bytes with a stack of group states. Every destination the
// model has no place for is skipped whole; every count that comes from the file is bounded.
#include "platform/core/rtf/PaginasCodigo.h"
#include "platform/core/rtf/Rtf.h"
#include "platform/core/rtf/TextoSimples.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>
#include <unordered_map>

namespace rtf {
namespace {

// The count includes the document's own group, so m_pilha holds at most 1000 states. Braces past
// that are only counted in m_nExcesso.
constexpr int kMaxProfundidade = 1000;  // deeper groups are skipped
// Fonts past this bound are parsed but not stored, so an \fN that names one finds no font and
// clears the face.
constexpr int kMaxFontes = 4096;
// Entries past this bound are dropped, and a \cfN that points at one falls back to the automatic
// colour.
constexpr int kMaxCores = 4096;
// Bounds m_listas and m_substituicoes separately. Once a map is full it takes no more writes, not
// even to an id it already holds.
constexpr int kMaxListas = 1024;
constexpr int kMaxNiveis = 9;
constexpr std::size_t kMaxNome = 127;   // characters of a font or class name
// A longer word is replaced by an empty one, which matches no table entry; its number and
// delimiter are still consumed.
constexpr std::size_t kMaxPalavra = 32; // letters of a control word
// What the document may take in memory, against the file's size: real files take two to four
// times their size; a file built to cost more (thousands of empty groups or paragraphs) is read
// only up to this.
constexpr std::size_t kFatorMemoria = 16;
// Flat allowance on top of the factor, so that a tiny file whose structures outweigh its bytes
// still loads. A 1000-byte file may cost 16,000 + 4,194,304 = 4,210,304 bytes.
constexpr std::size_t kFolgaMemoria = std::size_t(4) << 20;

// Saturates instead of wrapping. Callers do the sum or product in 64 bits first, so 2147483647 + 1
// comes out as 2147483647 and not as a negative number.
std::int32_t limitar(std::int64_t v) {
    return std::int32_t(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                 std::numeric_limits<std::int32_t>::max()));
}

// Decides what the text, hex digits and control words of a group mean. A group gets a provisional
// value when it opens, and the word at its start may replace it once.
enum class Destino : std::uint8_t {
    Texto,          // the document's text
    Ignorar,        // skipped whole
    TabelaFontes,
    TabelaCores,
    Imagem,         // \pict
    Objeto,         // \object
    ClasseObjeto,   // \objclass
    DadosObjeto,    // \objdata
    Resultado,      // \result of an object: only its picture counts
    TabelaListas,   // \listtable
    Lista,          // \list
    NivelLista,     // \listlevel
    Substituicoes,  // \listoverridetable
    Substituicao,   // \listoverride
    TextoMarcador,  // \pntext, \listtext: the bullet's own text
    Marcador,       // \pn
    Upr,            // \upr: only its \ud part is read
    Forma,          // \shpinst: a drawing shape, whose picture property may be the picture
    Propriedade,    // \sp of a shape
    NomePropriedade,// \sn
    ValorImagem,    // \sv of the shape's picture property ("pib")
};

// The destination a new group starts in, before any word names one.
Destino destinoFilho(Destino d) {
    // Text-like destinations pass to nested groups, so {\b x} inside text is still text. Inside
    // the structured ones, such as an object or a list table, a nested group is skipped until a
    // word valid for that parent names it.
    switch (d) {
    case Destino::Texto: case Destino::Ignorar: case Destino::TabelaFontes:
    case Destino::TextoMarcador: case Destino::ClasseObjeto: case Destino::DadosObjeto:
        return d;
    default:
        return Destino::Ignorar;
    }
}

// What a group can change and its '}' must undo. '{' pushes a copy of the top state and '}' pops
// it, so inheritance and restoring need no other code.
struct Estado {
    Destino destino = Destino::Texto;
    // Checked when a word names the group's destination, and again at '}' to tell the outermost
    // group of a destination from one nested inside it.
    Destino destinoPai = Destino::Texto;
    std::size_t nInicio = 0;   // offset of the group's '{'
    bool bDestinoFixo = false; // a word has named the group's destination, or text or a group came first
    FormatoCaracteres fc;
    int nFonte = 0;            // \fN in effect
    int nPaginaFonte = 0;      // code page of the font's character set; 0 = the document's
    int nUc = 1;
    FormatoParagrafo fp;       // bullet, alignment, tabs; the indents are computed at the mark
    // Kept as read from the file, because \li and \fi may come in either order; fimParagrafo
    // combines them.
    std::int32_t nLi = 0, nFi = 0;
    // nLista is the \lsN number, 0 meaning no list; nNivel is the index into that list's levels.
    // Neither is checked until fimParagrafo looks them up.
    int nLista = 0, nNivel = 0;
    // While set, \par inserts a line separator instead of ending the paragraph, which keeps a
    // table row in one paragraph.
    bool bTabela = false;
};

// The order matters: executar treats the whole range from Fonttbl to Ignorar as destination words.
// A new destination must go inside that range and any other word after Ignorar.
enum class Palavra : std::uint8_t {
    Nenhuma,
    // destinations
    Fonttbl, Colortbl, Pict, Object, Objclass, Objdata, Result, Shppict, Listtable, List,
    Listlevel, Listoverridetable, Listoverride, Pntext, Listtext, Pn, Upr, Ud, Fldrslt, Shp,
    Shpinst, Sp, Sn, Sv, Shprslt, Ignorar,
    // document
    Ansicpg, Ansi, Mac, Pc, Pca, Deff, Paperw, Paperh, Margl, Margr, Margt, Margb, Uc, U, Bin,
    // font table
    F, Fnil, Froman, Fswiss, Fmodern, Fscript, Fdecor, Ftech, Fbidi, Fcharset, Fprq,
    Red, Green, Blue,
    // characters
    Plain, B, I, Ul, Ulnone, Ulc, Strike, Protect, Fs, Up, Dn, Super, Sub, Nosupersub, Cf,
    // paragraphs
    Pard, Li, Ri, Fi, Ql, Qr, Qc, Qj, Tx, Par, Line, Tab, Cell, Row, Intbl, Ls, Ilvl,
    Pnlvlblt, Levelnfc, Listid,
    // pictures and objects
    Pngblip, Jpegblip, Dibitmap, Wbitmap, Wmetafile, Emfblip, Macpict, Picw, Pich, Picwgoal,
    Pichgoal, Picscalex, Picscaley, Objw, Objh,
    // a character of its own
    Caractere,
};

struct Entrada {
    Palavra palavra;
    char16_t c = 0; // for Caractere
};

// Built on the first call and shared from then on. The keys are views of string literals, which
// live as long as the program, so nothing dangles.
const std::unordered_map<std::string_view, Entrada>& tabelaPalavras() {
    static const std::unordered_map<std::string_view, Entrada> t = [] {
        using P = Palavra;
        std::unordered_map<std::string_view, Entrada> m{
            {"fonttbl", {P::Fonttbl}}, {"colortbl", {P::Colortbl}}, {"pict", {P::Pict}},
            {"object", {P::Object}}, {"objclass", {P::Objclass}}, {"objdata", {P::Objdata}},
            {"result", {P::Result}}, {"shppict", {P::Shppict}}, {"listtable", {P::Listtable}},
            {"list", {P::List}}, {"listlevel", {P::Listlevel}},
            {"listoverridetable", {P::Listoverridetable}}, {"listoverride", {P::Listoverride}},
            {"pntext", {P::Pntext}}, {"listtext", {P::Listtext}}, {"pn", {P::Pn}},
            {"upr", {P::Upr}}, {"ud", {P::Ud}}, {"fldrslt", {P::Fldrslt}}, {"shp", {P::Shp}},
            {"shpinst", {P::Shpinst}}, {"sp", {P::Sp}}, {"sn", {P::Sn}}, {"sv", {P::Sv}},
            {"shprslt", {P::Shprslt}},
            {"ansicpg", {P::Ansicpg}}, {"ansi", {P::Ansi}}, {"mac", {P::Mac}}, {"pc", {P::Pc}},
            {"pca", {P::Pca}}, {"deff", {P::Deff}}, {"paperw", {P::Paperw}},
            {"paperh", {P::Paperh}}, {"margl", {P::Margl}}, {"margr", {P::Margr}},
            {"margt", {P::Margt}}, {"margb", {P::Margb}}, {"uc", {P::Uc}}, {"u", {P::U}},
            {"bin", {P::Bin}}, {"f", {P::F}}, {"fnil", {P::Fnil}}, {"froman", {P::Froman}},
            {"fswiss", {P::Fswiss}}, {"fmodern", {P::Fmodern}}, {"fscript", {P::Fscript}},
            {"fdecor", {P::Fdecor}}, {"ftech", {P::Ftech}}, {"fbidi", {P::Fbidi}},
            {"fcharset", {P::Fcharset}}, {"fprq", {P::Fprq}}, {"red", {P::Red}},
            {"green", {P::Green}}, {"blue", {P::Blue}}, {"plain", {P::Plain}}, {"b", {P::B}},
            {"i", {P::I}}, {"ulnone", {P::Ulnone}}, {"ulc", {P::Ulc}}, {"strike", {P::Strike}},
            {"striked", {P::Strike}}, {"protect", {P::Protect}}, {"fs", {P::Fs}},
            {"up", {P::Up}}, {"dn", {P::Dn}}, {"super", {P::Super}}, {"sub", {P::Sub}},
            {"nosupersub", {P::Nosupersub}}, {"cf", {P::Cf}}, {"pard", {P::Pard}},
            {"li", {P::Li}}, {"ri", {P::Ri}}, {"fi", {P::Fi}}, {"ql", {P::Ql}}, {"qr", {P::Qr}},
            {"qc", {P::Qc}}, {"qj", {P::Qj}}, {"qd", {P::Qj}}, {"tx", {P::Tx}},
            {"par", {P::Par}}, {"page", {P::Par}}, {"sect", {P::Par}}, {"line", {P::Line}},
            {"tab", {P::Tab}}, {"cell", {P::Cell}}, {"nestcell", {P::Cell}},
            {"nestrow", {P::Cell}}, {"row", {P::Row}}, {"intbl", {P::Intbl}}, {"ls", {P::Ls}},
            {"ilvl", {P::Ilvl}}, {"pnlvlblt", {P::Pnlvlblt}}, {"levelnfc", {P::Levelnfc}},
            {"levelnfcn", {P::Levelnfc}}, {"listid", {P::Listid}}, {"pngblip", {P::Pngblip}},
            {"jpegblip", {P::Jpegblip}}, {"dibitmap", {P::Dibitmap}},
            {"wbitmap", {P::Wbitmap}}, {"wmetafile", {P::Wmetafile}},
            {"emfblip", {P::Emfblip}}, {"macpict", {P::Macpict}},
            {"pmmetafile", {P::Macpict}}, {"picw", {P::Picw}}, {"pich", {P::Pich}},
            {"picwgoal", {P::Picwgoal}}, {"pichgoal", {P::Pichgoal}},
            {"picscalex", {P::Picscalex}}, {"picscaley", {P::Picscaley}},
            {"objw", {P::Objw}}, {"objh", {P::Objh}},
            {"bullet", {P::Caractere, 0x2022}}, {"emdash", {P::Caractere, 0x2014}},
            {"endash", {P::Caractere, 0x2013}}, {"emspace", {P::Caractere, 0x2003}},
            {"enspace", {P::Caractere, 0x2002}}, {"qmspace", {P::Caractere, 0x2005}},
            {"lquote", {P::Caractere, 0x2018}}, {"rquote", {P::Caractere, 0x2019}},
            {"ldblquote", {P::Caractere, 0x201C}}, {"rdblquote", {P::Caractere, 0x201D}},
            {"zwj", {P::Caractere, 0x200D}}, {"zwnj", {P::Caractere, 0x200C}},
            {"ltrmark", {P::Caractere, 0x200E}}, {"rtlmark", {P::Caractere, 0x200F}},
        };
        // Destinations the model has no place for.
        for (std::string_view s : {"stylesheet", "info", "header", "headerl", "headerr", "headerf",
                                   "footer", "footerl", "footerr", "footerf", "footnote",
                                   "annotation", "fldinst", "nonshppict", "xe", "tc", "txe",
                                   "rxe", "filetbl", "revtbl", "rsidtbl", "pnseclvl", "template",
                                   "pgdsctbl", "themedata", "colorschememapping", "datastore",
                                   "latentstyles", "generator", "bkmkstart", "bkmkend",
                                   "atnid", "atnauthor", "objalias", "objsect", "objname",
                                   "objtime", "pntxta", "pntxtb", "leveltext", "levelnumbers",
                                   "listname", "picprop", "blipuid", "do", "userprops"})
            m.emplace(s, Entrada{P::Ignorar});
        return m;
    }();
    return t;
}

// Returns -1 for anything that is not a hex digit; callers rely on the sign to skip or reject the
// character.
int valorHex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Plain ASCII ranges, independent of the locale. Bytes from 0x80 up are neither letters nor
// digits, so they end a control word.
bool ehLetra(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool ehDigito(char c) { return c >= '0' && c <= '9'; }

// ler walks the bytes and hands each token to a handler, which advances m_i. Words end up in
// executar, which changes the top state or the item being read; characters end up in anexar, which
// grows m_par; fimParagrafo moves m_par into the document. The reader holds a view of the bytes
// and a reference to the document, so both must outlive it. One object serves one ler call, since
// the other members are not reset.
class Leitor {
public:
    Leitor(std::string_view s, Documento& doc) : m_s(s), m_doc(doc) {}
    ResultadoLeitura ler(std::string& strErro);

private:
    // tokens
    void palavraDeControle();
    void simboloDeControle();
    void texto();
    void abrirGrupo();
    bool fecharGrupo(); // false when the document's own group closed
    void executar(std::string_view palavra, bool bTemParametro, std::int32_t n);
    void definirDestino(Palavra p);

    // text
    void caractere(char16_t c);
    void anexar(const char16_t* p, std::size_t n);
    void byteDeTexto(unsigned char b);
    void fimParagrafo();
    void celulasPendentes();

    // tables
    void aplicarFonte(Estado& e) const;
    void fecharFonte();
    void digitoHex(int v);
    void bytesBinarios(std::string_view dados);
    void fecharImagem(const Estado& e, std::size_t fim);
    void fecharObjeto(const Estado& e, std::size_t fim);
    void embutir(Embutido&& emb);
    void falha(const char* msg);
    void gastar(std::size_t nBytes);
    Estado& topo() { return m_pilha.back(); }
    int paginaAtual() const;

    std::string_view m_s;
    // Next unread byte. Each handler must leave it past what it consumed, otherwise the loop in
    // ler would not advance.
    std::size_t m_i = 0;
    Documento& m_doc;
    std::vector<Estado> m_pilha;
    int m_nExcesso = 0;          // open groups beyond the depth bound
    // Holds for one control word only: executar takes and clears it, and a brace clears it too.
    bool m_bAsterisco = false;   // \* seen: an unknown destination that follows is skipped
    int m_nPular = 0;            // characters still to skip after \uN
    bool m_bParcial = false;
    // Compared in gastar. The figures are estimates from sizes of structures and contents, not
    // measured allocations.
    std::size_t m_nGasto = 0, m_nOrcamento = 0; // estimated bytes of the document in memory
    bool m_bEsgotado = false;
    std::string m_strErro;
    // Used for bytes whose font names no code page of its own, until \ansicpg, \mac, \pc or \pca
    // changes it.
    int m_nPaginaDocumento = 1252;

    Paragrafo m_par;
    bool m_bNovoTrecho = false;  // the next character starts a run of its own
    // Tabs for ended cells are held back here until more content follows, so the last cell of a
    // row leaves no trailing tab.
    int m_nCelulas = 0;          // cells ended since the last text of the row
    // Half-open range of indexes into m_par.trechos; equal values mean the paragraph has no bullet
    // text.
    std::size_t m_nMarcadorIni = 0, m_nMarcadorFim = 0; // runs of the bullet's own text

    // Stores indexes rather than pointers, so the entries stay valid while the font vector grows.
    std::unordered_map<int, int> m_fontes; // \fN -> index in m_doc.fontes
    int m_nDeff = 0;
    // True from an \fN in the font table until the ';', '}' or next \fN that ends the definition.
    bool m_bFonteAberta = false;
    int m_nNumeroFonte = 0;
    Fonte m_fonte;
    // Shared by two destinations, so each clears it when it starts and again after taking the
    // result.
    std::u16string m_nome;       // font name or object class being read
    std::string m_strPropriedade;// name of the shape property being read
    bool m_bFormaComImagem = false; // the shape's picture was read: its result would repeat it

    // An empty optional is an entry that gave no component, which \cf treats as the automatic
    // colour.
    std::vector<std::optional<Cor>> m_cores;
    int m_nVermelho = 0, m_nVerde = 0, m_nAzul = 0;
    bool m_bCorDefinida = false;

    std::unordered_map<int, std::vector<int>> m_listas; // \listid -> \levelnfc of each level
    std::vector<int> m_niveis;
    int m_nListaId = 0;
    std::unordered_map<int, int> m_substituicoes;       // \ls -> \listid
    int m_nSubListaId = 0, m_nSubLs = 0;

    Imagem m_imagem;
    // Filled piece by piece by the subgroups for class, data and result, then moved out when the
    // object's own group closes.
    Embutido m_objeto;
    // -1 when no digit is waiting. It is kept between calls because line breaks or control words
    // may fall between the two digits of a byte.
    int m_nMeioByte = -1;        // first hex digit of a byte
};

// Records a problem without stopping the read. The first message is the one reported; later ones
// only find the flag already set.
void Leitor::falha(const char* msg) {
    if (!m_bParcial) m_strErro = msg;
    m_bParcial = true;
}

// Going over the budget does not interrupt the caller: the item in hand is completed, and the loop
// in ler stops before the next token.
void Leitor::gastar(std::size_t nBytes) {
    m_nGasto += nBytes;
    if (m_nGasto > m_nOrcamento && !m_bEsgotado) {
        m_bEsgotado = true;
        falha("O arquivo RTF exige memória demais; foi lido só em parte.");
    }
}

// A font page of 0 means that the character set does not decide, so the document's page is used.
int Leitor::paginaAtual() const {
    int p = m_pilha.back().nPaginaFonte;
    return p ? p : m_nPaginaDocumento;
}

ResultadoLeitura Leitor::ler(std::string& strErro) {
    m_doc = Documento{};
    std::size_t i = 0;
    // A UTF-8 byte order mark and then blanks are tolerated before the opening brace.
    if (m_s.starts_with("\xEF\xBB\xBF")) i = 3;
    while (i < m_s.size() && (m_s[i] == ' ' || m_s[i] == '\t' || m_s[i] == '\r' || m_s[i] == '\n')) ++i;
    // An empty or short input also lands here, since substr then yields fewer than five
    // characters. The refused document still gets one empty paragraph.
    if (m_s.substr(i, 5) != "{\\rtf") {
        strErro = "O arquivo não está no formato RTF.";
        m_doc.paragrafos.emplace_back();
        return ResultadoLeitura::Recusado;
    }
    // Starts just after the brace, so \rtf itself is read as an ordinary control word; it is not
    // in the table and changes nothing.
    m_i = i + 1;
    m_nOrcamento = m_s.size() * kFatorMemoria + kFolgaMemoria;
    m_pilha.reserve(64);
    // The document's own group is pushed by hand because abrirGrupo does not see its brace. It
    // stays at the bottom of the stack until the end.
    m_pilha.emplace_back();
    m_pilha.back().nInicio = i;
    bool bFechado = false;
    while (m_i < m_s.size() && !m_bEsgotado) {
        char c = m_s[m_i];
        if (c == '{') { ++m_i; abrirGrupo(); }
        else if (c == '}') {
            ++m_i;
            // Whatever follows the brace that closes the document is not read.
            if (!fecharGrupo()) { bFechado = true; break; }
        } else if (c == '\\') {
            // Only a letter after the backslash starts a word. A lone backslash at the very end
            // goes to simboloDeControle, which consumes it.
            if (m_i + 1 < m_s.size() && ehLetra(m_s[m_i + 1])) palavraDeControle();
            else simboloDeControle();
        } else texto();
    }
    // Stopping on the budget also leaves groups open, but that case has already reported its own
    // message.
    if (!bFechado && !m_bEsgotado) falha("O arquivo RTF está incompleto: o texto termina antes de fechar todos os grupos.");
    // A picture or object cut off by the end of the file is dropped; its text is kept. The
    // last paragraph has no mark: it takes the paragraph format in effect at the end.
    fimParagrafo();
    strErro = m_strErro;
    return m_bParcial ? ResultadoLeitura::Parcial : ResultadoLeitura::Ok;
}

void Leitor::abrirGrupo() {
    m_nPular = 0;
    m_bAsterisco = false;
    // No state is pushed past the bound, only counted, so that braces still pair up. With 1000
    // states open, three more '{' bring m_nExcesso to 3, and their three '}' bring it back to 0
    // before anything is popped.
    if (m_nExcesso > 0 || int(m_pilha.size()) >= kMaxProfundidade) {
        if (m_nExcesso == 0)
            falha("O arquivo RTF tem grupos aninhados em excesso; os mais internos foram ignorados.");
        ++m_nExcesso;
        return;
    }
    // A destination is named at the start of its group, never after its content.
    m_pilha.back().bDestinoFixo = true;
    Estado novo = m_pilha.back();
    // Must come before the next line, which overwrites the inherited destination.
    novo.destinoPai = novo.destino;
    novo.destino = destinoFilho(novo.destino);
    // ler has already stepped past the '{', so the brace is one byte back. Pictures and objects
    // copy their original RTF from this offset.
    novo.nInicio = m_i - 1;
    novo.bDestinoFixo = false;
    m_pilha.push_back(std::move(novo));
}

// Finishes what the group was collecting, then drops its state. The pop has to come last: the
// handlers read the closing state through e, and embutir looks at the one below it.
bool Leitor::fecharGrupo() {
    m_nPular = 0;
    m_bAsterisco = false;
    if (m_nExcesso > 0) { --m_nExcesso; return true; }
    if (m_pilha.size() == 1) return false;
    const Estado& e = m_pilha.back();
    std::size_t fim = m_i; // one past the '}'
    switch (e.destino) {
    case Destino::TabelaFontes:
        // A font may have a group of its own or sit directly in the table. Either way, '}' ends a
        // definition that had no ';'.
        if (e.destinoPai == Destino::TabelaFontes) fecharFonte();
        else {
            fecharFonte();
            // The font table is read: the fonts now in effect get their names.
            for (std::size_t k = 0; k + 1 < m_pilha.size(); ++k) aplicarFonte(m_pilha[k]);
        }
        break;
    case Destino::Imagem: fecharImagem(e, fim); break;
    case Destino::Objeto: fecharObjeto(e, fim); break;
    case Destino::ClasseObjeto:
        // A group nested inside the class name does not end it; the name is taken when the
        // outermost one closes.
        if (e.destinoPai != Destino::ClasseObjeto) {
            m_objeto.strClasse = Utf16ParaUtf8(m_nome);
            m_nome.clear();
        }
        break;
    case Destino::Lista:
        // Stored at '}' because \listid may come after the levels it belongs to.
        if (int(m_listas.size()) < kMaxListas) m_listas[m_nListaId] = m_niveis;
        break;
    case Destino::Substituicao:
        if (int(m_substituicoes.size()) < kMaxListas) m_substituicoes[m_nSubLs] = m_nSubListaId;
        break;
    case Destino::TextoMarcador:
        // Runs from the recorded start up to here are the bullet's. Forcing a new run keeps the
        // text that follows from merging into the last of them, where fimParagrafo could erase it.
        if (e.destinoPai != Destino::TextoMarcador) {
            m_nMarcadorFim = m_par.trechos.size();
            m_bNovoTrecho = true;
        }
        break;
    default: break;
    }
    m_pilha.pop_back();
    return true;
}

// Reads letters, an optional signed number and one delimiting space. "\li-720 x" gives the word
// li, the number -720, and leaves m_i at the x.
void Leitor::palavraDeControle() {
    std::size_t i = m_i + 1, ini = i;
    while (i < m_s.size() && ehLetra(m_s[i])) ++i;
    std::string_view palavra = m_s.substr(ini, i - ini);
    bool bTem = false, bNegativo = false;
    std::int64_t n = 0;
    int nDigitos = 0;
    // A hyphen is a sign only when a digit follows; otherwise it stays in the input as text.
    if (i < m_s.size() && m_s[i] == '-' && i + 1 < m_s.size() && ehDigito(m_s[i + 1])) { bNegativo = true; ++i; }
    while (i < m_s.size() && ehDigito(m_s[i])) {
        // Beyond ten digits the value is already out of range: the rest only clamps.
        if (nDigitos < 11) n = n * 10 + (m_s[i] - '0');
        ++nDigitos;
        ++i;
    }
    bTem = nDigitos > 0;
    // Only one space belongs to the word; a second one is text.
    if (i < m_s.size() && m_s[i] == ' ') ++i;
    m_i = i;
    if (m_nExcesso > 0) {
        // Even in a skipped group the raw bytes must be jumped over, since they may contain braces
        // that would upset the count. The jump is capped at the bytes left.
        if (palavra == "bin" && bTem && n > 0) m_i += std::size_t(std::min<std::int64_t>(n, std::int64_t(m_s.size() - m_i)));
        return;
    }
    if (palavra.size() > kMaxPalavra) palavra = {};
    // At most eleven digits were accumulated, so negating the 64-bit value cannot overflow before
    // it is clamped.
    executar(palavra, bTem, limitar(bNegativo ? -n : n));
}

// Handles a backslash followed by a non-letter. Both bytes are consumed before any early return,
// so an escaped brace is not counted as a group, even in skipped ones.
void Leitor::simboloDeControle() {
    if (m_i + 1 >= m_s.size()) { m_i = m_s.size(); return; }
    char c = m_s[m_i + 1];
    m_i += 2;
    if (m_nExcesso > 0) return;
    // Leaves the destination open, because the word that names it comes after this symbol.
    if (c == '*') { m_bAsterisco = true; return; }
    if (topo().destino == Destino::Ignorar) {
        topo().bDestinoFixo = true;
        if (c == '\'') m_i = std::min(m_i + 2, m_s.size());
        return;
    }
    topo().bDestinoFixo = true;
    // A symbol counts as one fallback character, and \' takes its two digits along with it.
    if (m_nPular > 0) {
        --m_nPular;
        if (c == '\'') m_i = std::min(m_i + 2, m_s.size());
        return;
    }
    switch (c) {
    case '\'': {
        int a = m_i < m_s.size() ? valorHex(m_s[m_i]) : -1;
        int b = m_i + 1 < m_s.size() ? valorHex(m_s[m_i + 1]) : -1;
        if (a < 0 || b < 0) return;
        m_i += 2;
        // "\'e9" gives 14 * 16 + 9 = 233, a byte that is then decoded with the code page in
        // effect.
        byteDeTexto(static_cast<unsigned char>(a * 16 + b));
        return;
    }
    case '\\': case '{': case '}': caractere(char16_t(c)); return;
    // This and the next two are the no-break space, the soft hyphen and the no-break hyphen.
    case '~': caractere(0x00A0); return;
    case '-': caractere(0x00AD); return;
    case '_': caractere(0x2011); return;
    // A backslash before a line break means \par. With a CR LF pair, the LF is left over and texto
    // drops it as a plain line break.
    case '\r': case '\n': executar("par", false, 0); return;
    default: return; // \: \| and unknown symbols
    }
}

// Called with m_i on a byte that is not a brace or backslash, so every path consumes at least that
// one.
void Leitor::texto() {
    Estado& e = topo();
    // Line breaks are not content: a destination word may still come after them at the start of a
    // group.
    if (m_s[m_i] != '\r' && m_s[m_i] != '\n') e.bDestinoFixo = true;
    if (m_nExcesso > 0 || e.destino == Destino::Ignorar) {
        // Skip to the next special byte in one go.
        std::size_t j = m_s.find_first_of("{}\\", m_i);
        m_i = j == std::string_view::npos ? m_s.size() : j;
        return;
    }
    // Picture and object data are hex digits; line breaks and other characters between them are
    // passed over. A backslash stops the loop so that \bin and the picture's properties can be
    // handled.
    if (e.destino == Destino::Imagem || e.destino == Destino::DadosObjeto) {
        std::size_t i = m_i;
        while (i < m_s.size()) {
            char c = m_s[i];
            int v = valorHex(c);
            if (v >= 0) digitoHex(v);
            else if (c == '{' || c == '}' || c == '\\') break;
            ++i;
        }
        m_i = i;
        return;
    }
    char c = m_s[m_i];
    if (c == '\r' || c == '\n') { ++m_i; return; }
    if (e.destino == Destino::Texto || e.destino == Destino::TextoMarcador) {
        // The fast path needs no skipping and no pending cells. When cells are pending, the next
        // character takes the slow path, which writes the tabs, and the fast path resumes after
        // it.
        if (m_nPular == 0 && m_nCelulas == 0) {
            // A stretch of plain ASCII goes in at once.
            std::size_t j = m_i;
            while (j < m_s.size()) {
                auto b = static_cast<unsigned char>(m_s[j]);
                // Bytes from 0x80 up need a code page and control bytes need separate treatment,
                // so both end the stretch.
                if (b < 0x20 || b >= 0x80 || b == '\\' || b == '{' || b == '}') break;
                ++j;
            }
            if (j > m_i) {
                // Widened in blocks: 600 characters go in as 256, 256 and 88, and anexar joins
                // them into one run because the format does not change.
                char16_t buf[256];
                while (m_i < j) {
                    std::size_t n = std::min<std::size_t>(j - m_i, 256);
                    for (std::size_t k = 0; k < n; ++k) buf[k] = char16_t(static_cast<unsigned char>(m_s[m_i + k]));
                    anexar(buf, n);
                    m_i += n;
                }
                return;
            }
        }
    }
    ++m_i;
    // A raw tab byte acts as \tab, and so also counts as one fallback character when some are
    // still to be skipped.
    if (c == '\t') { executar("tab", false, 0); return; }
    auto b = static_cast<unsigned char>(c);
    if (b < 0x20) return;
    if (e.destino == Destino::TabelaFontes && c == ';') {
        if (m_nPular > 0) { --m_nPular; return; }
        fecharFonte();
        return;
    }
    if (e.destino == Destino::TabelaCores && c == ';') {
        // Red goes in the low byte: \red255\green128\blue0 gives 255 + 128 * 256 = 33023. The bare
        // ';' that usually opens the table stores an empty entry and so keeps index 0 for the
        // automatic colour.
        if (int(m_cores.size()) < kMaxCores)
            m_cores.push_back(m_bCorDefinida ? std::optional<Cor>(Cor(m_nVermelho) | Cor(m_nVerde) << 8 | Cor(m_nAzul) << 16)
                                             : std::nullopt);
        m_nVermelho = m_nVerde = m_nAzul = 0;
        m_bCorDefinida = false;
        return;
    }
    byteDeTexto(b);
}

void Leitor::byteDeTexto(unsigned char b) {
    if (m_nPular > 0) { --m_nPular; return; }
    int pagina = paginaAtual();
    // A name in the font table is decoded with the character set of the font being defined, which
    // is not in m_fontes yet and so cannot be in effect in the state.
    if (topo().destino == Destino::TabelaFontes)
        pagina = PaginaDoCharSet(m_fonte.nCharSet) ? PaginaDoCharSet(m_fonte.nCharSet) : m_nPaginaDocumento;
    caractere(DecodificarByte(pagina, b));
}

// Sends a decoded character to whatever the current group is collecting; destinations without a
// case drop it.
void Leitor::caractere(char16_t c) {
    topo().bDestinoFixo = true;
    switch (topo().destino) {
    case Destino::Texto:
    case Destino::TextoMarcador:
        anexar(&c, 1);
        break;
    case Destino::TabelaFontes:
        // Characters outside an open definition are dropped, and a name stops growing at the
        // bound.
        if (m_bFonteAberta && m_nome.size() < kMaxNome) m_nome += c;
        break;
    case Destino::ClasseObjeto:
        if (m_nome.size() < kMaxNome) m_nome += c;
        break;
    case Destino::NomePropriedade:
        // Kept short and ASCII because the name is only compared with "pib" in definirDestino.
        if (m_strPropriedade.size() < 64 && c < 0x80) m_strPropriedade += char(c);
        break;
    default: break;
    }
}

void Leitor::celulasPendentes() {
    int n = m_nCelulas;
    // Must be cleared before the loop: anexar calls this method while the count is above zero, and
    // would recurse without end.
    m_nCelulas = 0;
    for (int k = 0; k < n; ++k) {
        char16_t t = u'\t';
        anexar(&t, 1);
    }
}

// The way text gets into the paragraph. It extends the last run when the format is the same and
// starts a new one otherwise, so "a" and "b" in one format share a single run.
void Leitor::anexar(const char16_t* p, std::size_t n) {
    topo().bDestinoFixo = true;
    if (m_nCelulas > 0) celulasPendentes();
    const FormatoCaracteres& fc = topo().fc;
    gastar(n * sizeof(char16_t));
    if (!m_bNovoTrecho && !m_par.trechos.empty()) {
        Trecho& t = m_par.trechos.back();
        // A run with nEmbutido of 0 or more stands for an embedded item and must keep its single
        // placeholder character, so text is not joined to it.
        if (t.nEmbutido < 0 && t.fc == fc) {
            t.texto.append(p, n);
            return;
        }
    }
    m_bNovoTrecho = false;
    gastar(sizeof(Trecho) + fc.strFace.size());
    m_par.trechos.push_back(Trecho{fc, std::u16string(p, n), -1});
}

// Ends m_par with the paragraph format in effect at the mark, not the one at its first character,
// and leaves an empty paragraph ready.
void Leitor::fimParagrafo() {
    const Estado& e = topo();
    Paragrafo par = std::move(m_par);
    m_par = Paragrafo{};
    // Cells still pending have no content after them, so their tabs are discarded.
    m_nCelulas = 0;
    par.fp = e.fp;
    // The file gives the left indent and the first line relative to it; the model wants where the
    // first line starts and how far the others are from it. \li720\fi-360 gives a start of 360 and
    // an offset of 360.
    par.fp.nDeslocamento = limitar(-std::int64_t(e.nFi));
    par.fp.nRecuoInicial = limitar(std::int64_t(e.nLi) + e.nFi);
    // Follows \ls to its override, the override to its list, and the level to its number format,
    // where 23 marks a bullet. A missing link or a level out of range leaves bMarcador as the
    // state had it.
    if (e.nLista > 0) {
        auto s = m_substituicoes.find(e.nLista);
        if (s != m_substituicoes.end()) {
            auto l = m_listas.find(s->second);
            if (l != m_listas.end() && e.nNivel >= 0 && e.nNivel < int(l->second.size()) && l->second[e.nNivel] == 23)
                par.fp.bMarcador = true;
        }
    }
    // The bullet's own text is the control's to draw; a number of a numbered list stays text.
    if (par.fp.bMarcador && m_nMarcadorFim > m_nMarcadorIni && m_nMarcadorFim <= par.trechos.size())
        par.trechos.erase(par.trechos.begin() + std::ptrdiff_t(m_nMarcadorIni), par.trechos.begin() + std::ptrdiff_t(m_nMarcadorFim));
    m_nMarcadorIni = m_nMarcadorFim = 0;
    m_bNovoTrecho = false;
    gastar(sizeof(Paragrafo) + par.fp.tabulacoes.size() * sizeof(std::int32_t));
    // Unpaired surrogates (a \u cut from its pair) would not survive the control's UTF-8.
    for (Trecho& t : par.trechos) {
        // A high surrogate followed by a low one in the same run is stepped over as a pair. Any
        // other surrogate becomes U+FFFD in place, so the length does not change: D83D DE00 is
        // kept, D83D alone is replaced.
        for (std::size_t k = 0; k < t.texto.size(); ++k) {
            char16_t u = t.texto[k];
            if (u < 0xD800 || u >= 0xE000) continue;
            if (u < 0xDC00 && k + 1 < t.texto.size() && t.texto[k + 1] >= 0xDC00 && t.texto[k + 1] < 0xE000) { ++k; continue; }
            t.texto[k] = 0xFFFD;
        }
    }
    m_doc.paragrafos.push_back(std::move(par));
}

// Copies the font into the given state and leaves the reader itself unchanged, which is why it can
// be const.
void Leitor::aplicarFonte(Estado& e) const {
    auto it = m_fontes.find(e.nFonte);
    if (it == m_fontes.end()) {
        // An unknown number clears all the font's fields, so the previous face and code page do
        // not linger under the new number.
        e.fc.strFace.clear();
        e.fc.nCharSet = 0;
        e.fc.nPitchFamilia = 0;
        e.nPaginaFonte = 0;
        return;
    }
    const Fonte& f = m_doc.fontes[std::size_t(it->second)];
    e.fc.strFace = f.strNome;
    e.fc.nCharSet = f.nCharSet;
    e.fc.nPitchFamilia = f.nPitchFamilia;
    e.nPaginaFonte = PaginaDoCharSet(f.nCharSet);
}

// Called from ';', '}' and the next \fN, which may all follow the same font; the open flag makes
// it store the font once.
void Leitor::fecharFonte() {
    if (!m_bFonteAberta) return;
    m_bFonteAberta = false;
    std::size_t a = m_nome.find_first_not_of(u' ');
    std::size_t b = m_nome.find_last_not_of(u' ');
    // Outer spaces are trimmed. A name that is empty or all spaces becomes an empty string, which
    // also keeps npos out of substr.
    m_fonte.strNome = a == std::u16string::npos ? std::string() : Utf16ParaUtf8(std::u16string_view(m_nome).substr(a, b - a + 1));
    m_nome.clear();
    // The first definition of a number wins; a repeated one is dropped.
    if (int(m_doc.fontes.size()) >= kMaxFontes || m_fontes.count(m_nNumeroFonte)) return;
    // The size before push_back is the index the font is about to get, so these two lines must
    // stay in this order.
    m_fontes.emplace(m_nNumeroFonte, int(m_doc.fontes.size()));
    m_doc.fontes.push_back(m_fonte);
}

// Two calls make one byte: 4 and then 1 store 4 * 16 + 1 = 65. texto calls this in picture and
// object data only, so two targets are enough.
void Leitor::digitoHex(int v) {
    if (m_nMeioByte < 0) { m_nMeioByte = v; return; }
    auto byte = std::uint8_t(m_nMeioByte * 16 + v);
    m_nMeioByte = -1;
    if (topo().destino == Destino::Imagem) m_imagem.dados.push_back(byte);
    else m_objeto.dadosObjeto.push_back(byte);
}

// Appends \bin data as it is. In other destinations the bytes are dropped, and the caller still
// moves past them.
void Leitor::bytesBinarios(std::string_view dados) {
    Destino d = topo().destino;
    std::vector<std::uint8_t>* v = d == Destino::Imagem ? &m_imagem.dados : d == Destino::DadosObjeto ? &m_objeto.dadosObjeto : nullptr;
    if (v) v->insert(v->end(), dados.begin(), dados.end());
}

// Stores the item and puts one placeholder character in the paragraph that refers to it by index.
// It needs a group below the closing one, which fecharGrupo ensures by returning early for the
// document's own group.
void Leitor::embutir(Embutido&& emb) {
    int n = int(m_doc.embutidos.size());
    // Charged before the move, while the sizes can still be read from emb.
    gastar(sizeof(Embutido) + sizeof(Trecho) + emb.strRtfOriginal.size() + emb.imagem.dados.size() + emb.dadosObjeto.size());
    m_doc.embutidos.push_back(std::move(emb));
    // Tabs of the cells before this item must come ahead of its placeholder.
    if (m_nCelulas > 0) celulasPendentes();
    // The state below the closing group holds the format of the place.
    const Estado& pai = m_pilha[m_pilha.size() - 2];
    m_par.trechos.push_back(Trecho{pai.fc, std::u16string(1, u'\uFFFC'), n});
    m_bNovoTrecho = false;
}

void Leitor::fecharImagem(const Estado& e, std::size_t fim) {
    // Discards an unpaired hex digit so that it cannot become half of a byte in the next data.
    m_nMeioByte = -1;
    // A picture inside an object's \result is not a separate item. The first one that has a format
    // or data becomes the object's picture, and the rest are dropped.
    if (e.destinoPai == Destino::Resultado) {
        if (m_objeto.imagem.formato == Imagem::Formato::Nenhum && m_objeto.imagem.dados.empty())
            m_objeto.imagem = std::move(m_imagem);
        m_imagem = Imagem{};
        return;
    }
    Embutido emb;
    emb.tipo = Embutido::Tipo::Imagem;
    // Copies the group from its '{' through its '}', so the item keeps its own RTF.
    emb.strRtfOriginal.assign(m_s.substr(e.nInicio, fim - e.nInicio));
    emb.imagem = std::move(m_imagem);
    m_imagem = Imagem{};
    // Lets definirDestino skip the \shprslt that follows in the same shape.
    if (e.destinoPai == Destino::ValorImagem) m_bFormaComImagem = true;
    embutir(std::move(emb));
}

void Leitor::fecharObjeto(const Estado& e, std::size_t fim) {
    m_nMeioByte = -1;
    Embutido emb = std::move(m_objeto);
    m_objeto = Embutido{};
    emb.tipo = Embutido::Tipo::Objeto;
    emb.strRtfOriginal.assign(m_s.substr(e.nInicio, fim - e.nInicio));
    embutir(std::move(emb));
}

// Picks the destination from the naming word and the parent's destination. A word that does not
// fit its parent leaves Ignorar, so the group is skipped instead of being read as text.
void Leitor::definirDestino(Palavra p) {
    Estado& e = topo();
    Destino pai = e.destinoPai;
    Destino novo = Destino::Ignorar;
    bool bTexto = pai == Destino::Texto;
    switch (p) {
    case Palavra::Fonttbl: novo = Destino::TabelaFontes; break;
    case Palavra::Colortbl: novo = Destino::TabelaCores; break;
    case Palavra::Pict:
        if (bTexto || pai == Destino::Resultado || pai == Destino::ValorImagem) {
            novo = Destino::Imagem;
            m_imagem = Imagem{};
            m_nMeioByte = -1;
        }
        break;
    case Palavra::Object:
        if (bTexto) {
            novo = Destino::Objeto;
            m_objeto = Embutido{};
            m_nMeioByte = -1;
        }
        break;
    case Palavra::Objclass: if (pai == Destino::Objeto) { novo = Destino::ClasseObjeto; m_nome.clear(); } break;
    case Palavra::Objdata: if (pai == Destino::Objeto) { novo = Destino::DadosObjeto; m_nMeioByte = -1; } break;
    case Palavra::Result: if (pai == Destino::Objeto) novo = Destino::Resultado; break;
    // Transparent: the group takes its parent's destination, so the \pict inside sees text or the
    // result as its parent. Its counterpart \nonshppict is in the skip list, which avoids reading
    // the picture twice.
    case Palavra::Shppict: if (bTexto || pai == Destino::Resultado) novo = pai; break;
    case Palavra::Listtable: novo = Destino::TabelaListas; break;
    case Palavra::List:
        if (pai == Destino::TabelaListas) { novo = Destino::Lista; m_niveis.clear(); m_nListaId = 0; }
        break;
    case Palavra::Listlevel:
        if (pai == Destino::Lista) {
            novo = Destino::NivelLista;
            // Starts at 0, so a level whose \levelnfc never appears is not taken for a bullet.
            if (int(m_niveis.size()) < kMaxNiveis) m_niveis.push_back(0);
        }
        break;
    case Palavra::Listoverridetable: novo = Destino::Substituicoes; break;
    case Palavra::Listoverride:
        if (pai == Destino::Substituicoes) { novo = Destino::Substituicao; m_nSubListaId = m_nSubLs = 0; }
        break;
    case Palavra::Pntext:
    case Palavra::Listtext:
        if (bTexto) {
            novo = Destino::TextoMarcador;
            // Marks where the bullet's runs begin; the forced new run keeps them apart from text
            // already in the paragraph.
            m_nMarcadorIni = m_par.trechos.size();
            m_bNovoTrecho = true;
        }
        break;
    case Palavra::Pn: if (bTexto) novo = Destino::Marcador; break;
    case Palavra::Upr: if (bTexto) novo = Destino::Upr; break;
    case Palavra::Ud: if (pai == Destino::Upr) novo = Destino::Texto; break;
    // A field's result and a shape are text where text is read, and skipped elsewhere.
    case Palavra::Fldrslt: if (bTexto || pai == Destino::TextoMarcador) novo = pai; break;
    case Palavra::Shp:
        if (bTexto) {
            // The shape stays text so that its \shpinst and \shprslt children are accepted. The
            // flag is cleared here because it concerns one shape at a time.
            novo = Destino::Texto;
            m_bFormaComImagem = false;
        }
        break;
    case Palavra::Shpinst: if (bTexto) novo = Destino::Forma; break;
    case Palavra::Sp: if (pai == Destino::Forma) { novo = Destino::Propriedade; m_strPropriedade.clear(); } break;
    case Palavra::Sn: if (pai == Destino::Propriedade) novo = Destino::NomePropriedade; break;
    // Depends on \sn having been read first in the same property; the values of other properties
    // are skipped.
    case Palavra::Sv: if (pai == Destino::Propriedade && m_strPropriedade == "pib") novo = Destino::ValorImagem; break;
    case Palavra::Shprslt: if (bTexto && !m_bFormaComImagem) novo = Destino::Texto; break;
    default: break;
    }
    e.destino = novo;
}

// The tests run in a fixed order: destination words, the \* rule, skipped groups, \bin, fallback
// skipping, and finally the word's meaning in the current destination. Moving one changes what the
// later ones see.
void Leitor::executar(std::string_view palavra, bool bTem, std::int32_t n) {
    const auto& tabela = tabelaPalavras();
    auto it = tabela.find(palavra);
    Palavra p = Palavra::Nenhuma;
    char16_t cEspecial = 0;
    if (it != tabela.end()) { p = it->second.palavra; cEspecial = it->second.c; }
    else if (palavra.starts_with("ul")) p = Palavra::Ul; // every kind of underline (\uld, \ulwave ...)
    bool bAsterisco = m_bAsterisco;
    m_bAsterisco = false;
    Estado& e = topo();
    if (p >= Palavra::Fonttbl && p <= Palavra::Ignorar) {
        // The document's own group is text whatever it holds; a group is one destination.
        if (m_pilha.size() > 1 && !e.bDestinoFixo && e.destinoPai != Destino::Ignorar) {
            // Runs once per group. After it the destination is fixed, and another destination word
            // in the same group has no effect.
            definirDestino(p);
            e.bDestinoFixo = true;
        }
        return;
    }
    // A \* before a word that names no destination skips the whole group, provided nothing came
    // first.
    if (bAsterisco && !e.bDestinoFixo) {
        e.destino = Destino::Ignorar;
        e.bDestinoFixo = true;
    }
    if (e.destino == Destino::Ignorar) {
        // Raw bytes may contain braces, so they are jumped over even where their content does not
        // matter.
        if (p == Palavra::Bin && bTem && n > 0) {
            std::size_t k = std::size_t(n);
            if (k > m_s.size() - m_i) { falha("O arquivo RTF termina antes do fim dos dados binários."); k = m_s.size() - m_i; }
            m_i += k;
        }
        return;
    }
    // Tested ahead of the fallback count: the bytes must be passed over in any case, or they would
    // be read as RTF.
    if (p == Palavra::Bin) {
        std::size_t k = bTem && n > 0 ? std::size_t(n) : 0;
        if (k > m_s.size() - m_i) { falha("O arquivo RTF termina antes do fim dos dados binários."); k = m_s.size() - m_i; }
        bytesBinarios(m_s.substr(m_i, k));
        m_i += k;
        return;
    }
    // A control word counts as one fallback character, so it is consumed without taking effect.
    if (m_nPular > 0) { --m_nPular; return; }
    // For on/off words: \b and \b1 turn the property on, \b0 turns it off.
    bool bLiga = !bTem || n != 0;
    switch (e.destino) {
    case Destino::TabelaFontes:
        switch (p) {
        case Palavra::F:
            fecharFonte();
            m_bFonteAberta = true;
            m_nNumeroFonte = n;
            m_fonte = Fonte{};
            m_nome.clear();
            break;
        case Palavra::Fnil: case Palavra::Fbidi: m_fonte.nPitchFamilia = std::uint8_t(m_fonte.nPitchFamilia & 0x0F); break;
        // The family sits in the high four bits and the pitch in the low four, so the words may
        // come in any order: \froman and \fprq2 give 0x12.
        case Palavra::Froman: m_fonte.nPitchFamilia = std::uint8_t((m_fonte.nPitchFamilia & 0x0F) | 0x10); break;
        case Palavra::Fswiss: m_fonte.nPitchFamilia = std::uint8_t((m_fonte.nPitchFamilia & 0x0F) | 0x20); break;
        case Palavra::Fmodern: m_fonte.nPitchFamilia = std::uint8_t((m_fonte.nPitchFamilia & 0x0F) | 0x30); break;
        case Palavra::Fscript: m_fonte.nPitchFamilia = std::uint8_t((m_fonte.nPitchFamilia & 0x0F) | 0x40); break;
        case Palavra::Fdecor: case Palavra::Ftech: m_fonte.nPitchFamilia = std::uint8_t((m_fonte.nPitchFamilia & 0x0F) | 0x50); break;
        case Palavra::Fcharset: m_fonte.nCharSet = std::uint8_t(std::clamp(n, 0, 255)); break;
        case Palavra::Fprq: m_fonte.nPitchFamilia = std::uint8_t((m_fonte.nPitchFamilia & 0xF0) | std::clamp(n, 0, 15)); break;
        case Palavra::U: caractere(char16_t(std::clamp(n, -32768, 65535) & 0xFFFF)); m_nPular = e.nUc; break;
        case Palavra::Uc: e.nUc = std::clamp(n, 0, 16); break;
        default: break;
        }
        return;
    case Destino::TabelaCores:
        // One component is enough to define the colour, and the others stay 0: \red255; is 255, 0,
        // 0.
        if (p == Palavra::Red) { m_nVermelho = std::clamp(n, 0, 255); m_bCorDefinida = true; }
        else if (p == Palavra::Green) { m_nVerde = std::clamp(n, 0, 255); m_bCorDefinida = true; }
        else if (p == Palavra::Blue) { m_nAzul = std::clamp(n, 0, 255); m_bCorDefinida = true; }
        return;
    case Destino::Imagem:
        switch (p) {
        case Palavra::Pngblip: m_imagem.formato = Imagem::Formato::Png; break;
        case Palavra::Jpegblip: m_imagem.formato = Imagem::Formato::Jpeg; break;
        case Palavra::Dibitmap: m_imagem.formato = Imagem::Formato::Dib; break;
        case Palavra::Wbitmap: m_imagem.formato = Imagem::Formato::Bmp; break;
        case Palavra::Wmetafile: m_imagem.formato = Imagem::Formato::Wmf; break;
        case Palavra::Emfblip: m_imagem.formato = Imagem::Formato::Emf; break;
        case Palavra::Macpict: m_imagem.formato = Imagem::Formato::Outro; break;
        case Palavra::Picw: m_imagem.nLargura = n; break;
        case Palavra::Pich: m_imagem.nAltura = n; break;
        case Palavra::Picwgoal: m_imagem.nLarguraMeta = n; break;
        case Palavra::Pichgoal: m_imagem.nAlturaMeta = n; break;
        case Palavra::Picscalex: m_imagem.nEscalaX = n; break;
        case Palavra::Picscaley: m_imagem.nEscalaY = n; break;
        default: break;
        }
        return;
    case Destino::Objeto:
        if (p == Palavra::Objw) m_objeto.nLarguraObjeto = n;
        else if (p == Palavra::Objh) m_objeto.nAlturaObjeto = n;
        return;
    case Destino::ClasseObjeto:
        if (p == Palavra::U) { caractere(char16_t(std::clamp(n, -32768, 65535) & 0xFFFF)); m_nPular = e.nUc; }
        return;
    case Destino::NivelLista:
        // Replaces the 0 that \listlevel pushed for this level.
        if (p == Palavra::Levelnfc && !m_niveis.empty()) m_niveis.back() = n;
        return;
    case Destino::Lista:
        if (p == Palavra::Listid) m_nListaId = n;
        return;
    case Destino::Substituicao:
        if (p == Palavra::Listid) m_nSubListaId = n;
        else if (p == Palavra::Ls) m_nSubLs = n;
        return;
    case Destino::Marcador:
        // The flag goes to a state lower in the stack because the \pn group's own state disappears
        // at its '}'.
        if (p == Palavra::Pnlvlblt) {
            // The bullet belongs to the paragraph around the \pn group.
            for (std::size_t k = m_pilha.size(); k-- > 0;)
                if (m_pilha[k].destino == Destino::Texto) { m_pilha[k].fp.bMarcador = true; break; }
        }
        return;
    case Destino::Texto:
    case Destino::TextoMarcador:
        break;
    default:
        return;
    }

    // The text itself.
    FormatoCaracteres& fc = e.fc;
    switch (p) {
    // The document keeps the number as written, while decoding falls back to 1252 when the page is
    // not supported.
    case Palavra::Ansicpg: m_doc.nCodePage = n; m_nPaginaDocumento = PaginaSuportada(n) ? n : 1252; break;
    case Palavra::Ansi: break;
    case Palavra::Mac: m_doc.nCodePage = 10000; m_nPaginaDocumento = 1252; break;
    case Palavra::Pc: m_doc.nCodePage = 437; m_nPaginaDocumento = 437; break;
    case Palavra::Pca: m_doc.nCodePage = 850; m_nPaginaDocumento = 850; break;
    case Palavra::Deff:
        m_nDeff = n;
        // Reaches all open groups because they copied the number before \deff was read. The names
        // follow when the font table closes.
        for (Estado& s : m_pilha) s.nFonte = n;
        break;
    // Values outside the range are ignored and the document's default stays. A margin may be 0, a
    // paper size may not.
    case Palavra::Paperw: if (n > 0 && n <= 63360) m_doc.nLarguraPapel = n; break;
    case Palavra::Paperh: if (n > 0 && n <= 63360) m_doc.nAlturaPapel = n; break;
    case Palavra::Margl: if (n >= 0 && n <= 63360) m_doc.nMargemEsquerda = n; break;
    case Palavra::Margr: if (n >= 0 && n <= 63360) m_doc.nMargemDireita = n; break;
    case Palavra::Margt: if (n >= 0 && n <= 63360) m_doc.nMargemSuperior = n; break;
    case Palavra::Margb: if (n >= 0 && n <= 63360) m_doc.nMargemInferior = n; break;
    case Palavra::Uc: e.nUc = std::clamp(n, 0, 16); break;
    case Palavra::U: {
        // Without a number there is no character to add and no fallback to skip.
        if (!bTem) break;
        char16_t c = char16_t(std::clamp(n, -32768, 65535) & 0xFFFF);
        anexar(&c, 1);
        m_nPular = e.nUc;
        break;
    }
    case Palavra::F: e.nFonte = n; aplicarFonte(e); break;
    case Palavra::Plain:
        // Resets first and applies the default font after, since aplicarFonte writes into this
        // same format.
        fc = FormatoCaracteres{};
        e.nFonte = m_nDeff;
        aplicarFonte(e);
        break;
    case Palavra::B: fc.bNegrito = bLiga; break;
    case Palavra::I: fc.bItalico = bLiga; break;
    case Palavra::Ul: fc.bSublinhado = bLiga; break;
    case Palavra::Ulnone: fc.bSublinhado = false; break;
    case Palavra::Ulc: break;
    case Palavra::Strike: fc.bTachado = bLiga; break;
    case Palavra::Protect: fc.bProtegido = bLiga; break;
    case Palavra::Fs: fc.nAltura = limitar(std::int64_t(bTem ? n : 24) * 10); break;
    case Palavra::Up: fc.nDeslocamento = limitar(std::int64_t(bTem ? n : 6) * 10); break;
    case Palavra::Dn: fc.nDeslocamento = limitar(-std::int64_t(bTem ? n : 6) * 10); break;
    // Superscript and subscript: the model has only an offset, so half the height up or down.
    case Palavra::Super: fc.nDeslocamento = fc.nAltura / 2; break;
    case Palavra::Sub: fc.nDeslocamento = -(fc.nAltura / 2); break;
    case Palavra::Nosupersub: fc.nDeslocamento = 0; break;
    case Palavra::Cf:
        // Index 0, a negative or unknown index and an entry without components all give the
        // automatic colour.
        if (n > 0 && std::size_t(n) < m_cores.size() && m_cores[std::size_t(n)]) {
            fc.bCorAutomatica = false;
            fc.cor = *m_cores[std::size_t(n)];
        } else {
            fc.bCorAutomatica = true;
            fc.cor = 0;
        }
        break;
    case Palavra::Pard:
        // Also clears the bullet flag and the tab stops, which live in fp. The character format is
        // left alone.
        e.fp = FormatoParagrafo{};
        e.nLi = e.nFi = 0;
        e.nLista = e.nNivel = 0;
        e.bTabela = false;
        break;
    case Palavra::Li: e.nLi = n; break;
    case Palavra::Ri: e.fp.nRecuoDireito = n; break;
    case Palavra::Fi: e.nFi = n; break;
    case Palavra::Ql: e.fp.alinhamento = Alinhamento::Esquerda; break;
    case Palavra::Qr: e.fp.alinhamento = Alinhamento::Direita; break;
    case Palavra::Qc: e.fp.alinhamento = Alinhamento::Centro; break;
    case Palavra::Qj: e.fp.alinhamento = Alinhamento::Justificado; break;
    case Palavra::Tx: {
        auto& tabs = e.fp.tabulacoes;
        if (n < 0 || int(tabs.size()) >= kMaxTabulacoes) break;
        // Keeps the stops sorted and distinct: 1440, 720, 1440 gives 720, 1440. Once the list is
        // full, further stops are ignored.
        auto pos = std::lower_bound(tabs.begin(), tabs.end(), n);
        if (pos == tabs.end() || *pos != n) tabs.insert(pos, n);
        break;
    }
    case Palavra::Intbl: e.bTabela = true; break;
    case Palavra::Ls: e.nLista = n; break;
    case Palavra::Ilvl: e.nNivel = n; break;
    case Palavra::Par:
        // A table has no paragraphs of its own here: a cell's paragraphs become lines.
        if (e.bTabela) { char16_t c = u'\u2028'; anexar(&c, 1); }
        else fimParagrafo();
        break;
    // Ends the paragraph that holds the whole row: "a\cell b\cell\row" gives "a", a tab and "b",
    // with nothing after it.
    case Palavra::Row: fimParagrafo(); break;
    // Only counts; the tab is written when content follows. The cap limits how many tabs a run of
    // empty cells can produce.
    case Palavra::Cell: if (m_nCelulas < 64) ++m_nCelulas; break;
    case Palavra::Line: { char16_t c = u'\u2028'; anexar(&c, 1); break; }
    case Palavra::Tab: { char16_t c = u'\t'; anexar(&c, 1); break; }
    case Palavra::Caractere: anexar(&cEspecial, 1); break;
    default: break;
    }
}

} // namespace

// Entry point. doc is replaced whatever the outcome: Recusado leaves one empty paragraph, Parcial
// keeps what was read and explains why in strErro, and Ok leaves strErro empty.
ResultadoLeitura LerRtf(std::string_view bytes, Documento& doc, std::string& strErro) {
    strErro.clear();
    Leitor leitor(bytes, doc);
    return leitor.ler(strErro);
}

} // namespace rtf
