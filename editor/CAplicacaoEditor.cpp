/*
 * Keeps the application-wide state of the editor and converts between typed lengths and twips. The
 * unit table is shared by all instances, and its abbreviations stay empty until CarregarUnidades
 * fills them, so that must run before lengths with units are read or written. Each instance has
 * its own current row, options, and list of printer listeners. The Save As prompt maps a document
 * type to a filter position and back.
 */
#include "editor/CAplicacaoEditor.h"

#include "editor/TiposDocumento.h"
#include "platform/Perfil.h"
#include "platform/core/Prompt.h"
#include "platform/core/TextoDecimal.h"
#include "resources/Strings.h"
#include "resources/ids.h"

#include <QLocale>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <locale.h>
#include <strings.h>

// The row order matters: m_nUnidade indexes the table, UnidadePadrao returns row 0 or 1, and
// LerMedida takes the first row whose abbreviation matches.
CUnidadeMedida g_aUnidadesMedida[NUM_UNIDADES_MEDIDA] = {
    {1440, 180, 720, 1440, 90, IDS_UNIDADE_ASPAS, 0},    {568, 142, 284, 568, 142, IDS_UNIDADE_CM, 1},
    {20, 120, 720, 720, 100, IDS_UNIDADE_PT, 1},         {240, 240, 1440, 1440, 120, IDS_UNIDADE_PI, 1},
    {1440, 180, 720, 1440, 90, IDS_UNIDADE_IN, 0},       {1440, 180, 720, 1440, 90, IDS_UNIDADE_INCH, 0},
    {1440, 180, 720, 1440, 90, IDS_UNIDADE_INCHES, 0},
};

namespace {
// Those alive, in the order they were made.
std::vector<CAplicacaoEditor*>& Vivas() {
    // Built at first use, inside the first constructor, so it exists before any global instance
    // registers and is destroyed after it.
    static std::vector<CAplicacaoEditor*> v;
    return v;
}
} // namespace

CAplicacaoEditor::CAplicacaoEditor() { Vivas().push_back(this); }

CAplicacaoEditor::~CAplicacaoEditor() { std::erase(Vivas(), this); }

CAplicacaoEditor* CAplicacaoEditor::Atual() { return Vivas().empty() ? nullptr : Vivas().back(); }

// ---------------------------------------------------------------------- editor options
void COpcoesDocumento::CarregarOpcoes(const std::string& secao) {
    // A layout that cannot be read is as good as none: the window keeps its bars.
    m_estadoBarras.Clear();
    m_estadoBarrasAux.Clear();
    if (auto b = perfil::LerBinario(secao, "Layout2")) m_estadoBarras.Desserializar(*b);
    if (auto b = perfil::LerBinario(secao, "LayoutAux2")) m_estadoBarrasAux.Desserializar(*b);
    m_nQuebra = perfil::LerInteiro(secao, "Wrap", m_nQuebraPadrao);
}

void COpcoesDocumento::GravarOpcoes(const std::string& secao) const {
    const auto principal = m_estadoBarras.Serializar();
    const auto auxiliar = m_estadoBarrasAux.Serializar();
    perfil::GravarBinario(secao, "Layout2", principal.data(), principal.size());
    perfil::GravarBinario(secao, "LayoutAux2", auxiliar.data(), auxiliar.size());
    perfil::GravarInteiro(secao, "Wrap", m_nQuebra);
}

void CAplicacaoEditor::CarregarUnidades() {
    for (CUnidadeMedida& u : g_aUnidadesMedida) u.m_strAbreviatura = CarregarString(unsigned(u.m_nIdAbreviatura));
}

int CAplicacaoEditor::UnidadePadrao() {
    return QLocale().measurementSystem() == QLocale::ImperialUSSystem ? 0 : 1;
}

void CAplicacaoEditor::DefinirUnidade(int n) {
    // Only the four shown units can be current; a damaged stored value gives the locale's unit.
    m_nUnidade = (n >= 0 && n < NUM_UNIDADES_ATUAIS) ? n : UnidadePadrao();
}

void CAplicacaoEditor::AdicionarJanelaImpressora(CWnd* pJanela, std::function<void()> ouvir) {
    m_listaJanelasImpressora.emplace_back(pJanela, std::move(ouvir));
}

void CAplicacaoEditor::RemoverJanelaImpressora(CWnd* pJanela) {
    // Adding does not check for duplicates, so a window registered twice is called twice; this
    // drops all its entries at once.
    std::erase_if(m_listaJanelasImpressora, [pJanela](const auto& e) { return e.first == pJanela; });
}

void CAplicacaoEditor::NotificarMudancaImpressora(bool bAtualizar) {
    // Qt's printer object is always current: the refresh has nothing to fetch.
    (void)bAtualizar;
    auto lista = m_listaJanelasImpressora; // a window may leave the list while it hears
    for (auto& [pJanela, ouvir] : lista)
        if (ouvir) ouvir();
}

// Both Word types share one object, as do both text types, so a change made under one shows in the
// other. The result is a reference to the live options, not a copy.
COpcoesDocumento& CAplicacaoEditor::ObterOpcoesDocumento(int nTipo) {
    switch (nTipo) {
    case TIPO_DOC_WORD6_EXTERNO:
    case TIPO_DOC_WORD6: return m_opcoesWord;
    case TIPO_DOC_WRITE: return m_opcoesWrite;
    case TIPO_DOC_RTF: return m_opcoesRTF;
    case TIPO_DOC_TEXTO:
    case TIPO_DOC_TEXTO_DOS: return m_opcoesTexto;
    default: return m_opcoesOutros;
    }
}

CDockState& CAplicacaoEditor::ObterEstadoBarras(int nTipo, bool bPrimario) {
    COpcoesDocumento& o = ObterOpcoesDocumento(nTipo);
    return bPrimario ? o.m_estadoBarras : o.m_estadoBarrasAux;
}

// Reads a number and an optional unit; nTwips is written only on success. With row 1 current (568
// twips), "2,5" gives 2.5 * 568 = 1420.
bool CAplicacaoEditor::LerMedida(const std::string& texto, int& nTwips) const {
    if (texto.empty()) return false;
    // ',' is the decimal separator and a '.' ends the number, as in the Portuguese locale.
    std::string s = texto;
    for (char& c : s) {
        // The \x01 makes strtod stop where a '.' stood, so "1.5" leaves ".5" to be looked up as a
        // unit. Each swap is byte for byte, so the stop offset also fits the original text.
        if (c == '.') c = '\x01';
        else if (c == ',') c = '.';
    }
    char* fim = nullptr;
    float f = float(strtod_l(s.c_str(), &fim, LocaleNumericoC()));
    std::size_t i = std::size_t(fim - s.c_str());
    while (i < texto.size() && std::isspace(static_cast<unsigned char>(texto[i]))) ++i;
    std::string resto = texto.substr(i);
    // Without a typed unit the current one applies.
    int nLinha = m_nUnidade;
    if (!resto.empty()) {
        nLinha = -1;
        for (int k = 0; k < NUM_UNIDADES_MEDIDA && nLinha < 0; ++k)
            if (strcasecmp(resto.c_str(), g_aUnidadesMedida[k].m_strAbreviatura.c_str()) == 0) nLinha = k;
        if (nLinha < 0) return false;
    }
    double d = double(f) * g_aUnidadesMedida[nLinha].m_nTwipsPorUnidade;
    // A length beyond the twips an int holds (or "inf", "nan") is no length.
    if (!(d > double(INT_MIN) - 0.5 && d < double(INT_MAX) + 0.5)) return false;
    // Rounds halves away from zero: 170.5 gives 171 and -170.5 gives -171.
    nTwips = int(d >= 0 ? d + 0.5 : d - 0.5);
    return true;
}

// Finds by integer division how many decimals are worth showing, then prints with that many. For
// 1420 twips at 568 per unit and two decimals the digits are 2, 5, 0; the last zero is dropped and
// one decimal is printed.
std::string CAplicacaoEditor::FormatarMedida(int nTwips, int nDecimais) const {
    const CUnidadeMedida& u = ObterUnidadeAtual();
    const long long nU = u.m_nTwipsPorUnidade;
    // Widened first, because the absolute value of INT_MIN does not fit an int.
    const long long t = std::llabs(static_cast<long long>(nTwips));
    int p = std::max(nDecimais, 0);
    std::vector<long long> digitos;
    digitos.push_back(t / nU);
    long long resto = t % nU;
    for (int k = 0; k < p; ++k) {
        digitos.push_back(resto * 10 / nU);
        resto = resto * 10 % nU;
    }
    // Rounds the last digit and carries leftwards, so that zeros made by rounding are dropped too.
    // 1439 twips at 1440 per unit give 0, 9, 9 with 1340 left over, which becomes 1, 0, 0 and
    // prints no decimals. The first element is the whole part and may exceed 9.
    if (resto >= nU / 2) {
        std::size_t k = digitos.size() - 1;
        ++digitos[k];
        while (k > 0 && digitos[k] >= 10) {
            digitos[k] = 0;
            ++digitos[--k];
        }
    }
    // Here k equals p, so the loop ends before it reaches the whole part, and the zero of a 10
    // stays.
    for (std::size_t k = digitos.size() - 1; p > 0 && digitos[k] == 0; --k) --p;
    std::string s = FormatarComVirgula("%.*f", p, double(nTwips) / double(nU));
    if (u.m_bEspacoAbreviatura) s += ' ';
    return s + u.m_strAbreviatura;
}

bool CAplicacaoEditor::PedirNomeArquivo(std::string& arquivo, unsigned nIdTitulo, unsigned nFlagsExtras, int& nTipo) {
    (void)nFlagsExtras; // hide-read-only, overwrite question, path-must-exist: the dialog's own
    ProcurarConversores();
    // A negative index means the type is not in the save list; the fallbacks are Word 6, then RTF,
    // then the first filter.
    int nIndice = ObterIndicePorTipo(nTipo == TIPO_DOC_NENHUM ? TIPO_DOC_WORD6 : nTipo, false);
    if (nIndice < 0) nIndice = ObterIndicePorTipo(TIPO_DOC_WORD6, false);
    if (nIndice < 0) nIndice = ObterIndicePorTipo(TIPO_DOC_RTF, false);
    if (nIndice < 0) nIndice = 0;
    PedidoArquivo p;
    p.bAbrir = false;
    p.titulo = CarregarString(nIdTitulo);
    p.nomeInicial = arquivo;
    p.filtro = ObterFiltrosQt(false);
    p.extensaoPadrao = ObterExtensaoTipo(ObterTipoPorIndice(nIndice, false));
    p.nIndiceFiltro = nIndice;
    auto escolhido = prompts::atual().nomeArquivo(p);
    // A cancelled prompt leaves both arquivo and nTipo as they were.
    if (!escolhido) return false;
    arquivo = *escolhido;
    nTipo = ObterTipoPorIndice(p.nIndiceFiltro, false);
    return true;
}
