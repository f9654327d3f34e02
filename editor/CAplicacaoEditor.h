#pragma once
// What the report editor's windows and dialogs ask of the application: the measurement units
// and lengths in the current unit, the options per report type, the automatic selection of
// whole words, the page margins, the printer-change notice and help. The application object
// derives from it; a test makes one of its own. The one made last and still alive answers
// CAplicacaoEditor::Atual().
#include "platform/Molduras.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// One measurement unit of the report editor.
class CUnidadeMedida {
public:
    CUnidadeMedida(int nTwips, int nPequena, int nMedia, int nGrande, int nMovimento, int nIdAbreviatura, int bEspaco)
        : m_nTwipsPorUnidade(nTwips), m_nDivisaoPequena(nPequena), m_nDivisaoMedia(nMedia), m_nDivisaoGrande(nGrande),
          m_nMovimentoMinimo(nMovimento), m_nIdAbreviatura(nIdAbreviatura), m_bEspacoAbreviatura(bEspaco) {}
    CUnidadeMedida(const CUnidadeMedida&) = default;
    CUnidadeMedida& operator=(const CUnidadeMedida&) = default; // the seven integers and the abbreviation
    int m_nTwipsPorUnidade;
    int m_nDivisaoPequena;
    int m_nDivisaoMedia;
    int m_nDivisaoGrande;
    int m_nMovimentoMinimo;
    int m_nIdAbreviatura;
    int m_bEspacoAbreviatura;
    std::string m_strAbreviatura; // loaded at start-up
};
inline constexpr int NUM_UNIDADES_MEDIDA = 7;
// Rows 0 to 3 (inches, centimetres, points, picas) can be the current unit; the others only
// name inches in typed lengths.
inline constexpr int NUM_UNIDADES_ATUAIS = 4;
extern CUnidadeMedida g_aUnidadesMedida[NUM_UNIDADES_MEDIDA];

// The options of one report type: bar layouts and word wrap.
class COpcoesDocumento {
public:
    explicit COpcoesDocumento(int nQuebraPadrao) : m_nQuebra(nQuebraPadrao), m_nQuebraPadrao(nQuebraPadrao) {}
    void CarregarOpcoes(const std::string& secao);
    void GravarOpcoes(const std::string& secao) const;

    CDockState m_estadoBarras;
    CDockState m_estadoBarrasAux;
    int m_nQuebra;
    int m_nQuebraPadrao;
};

// Rectangle in the settings' 16-byte form: left, top, right, bottom, 32-bit little-endian.
struct RECT {
    int left = 0, top = 0, right = 0, bottom = 0;
    friend bool operator==(const RECT&, const RECT&) = default;
};

class CAplicacaoEditor {
public:
    CAplicacaoEditor();
    virtual ~CAplicacaoEditor();
    CAplicacaoEditor(const CAplicacaoEditor&) = delete;
    CAplicacaoEditor& operator=(const CAplicacaoEditor&) = delete;

    static CAplicacaoEditor* Atual();

    // Measurement units.
    static void CarregarUnidades();
    int ObterUnidade() const { return m_nUnidade; }
    // An index outside rows 0 to 3 gives the unit of the user's locale.
    void DefinirUnidade(int n);
    // Inches where the user's locale measures in the US system, else centimetres.
    static int UnidadePadrao();
    int ObterTwipsUnidade() const { return g_aUnidadesMedida[m_nUnidade].m_nTwipsPorUnidade; }
    const CUnidadeMedida& ObterUnidadeAtual() const { return g_aUnidadesMedida[m_nUnidade]; }
    static const std::string& ObterAbreviacao(int nLinha) { return g_aUnidadesMedida[nLinha].m_strAbreviatura; }
    const std::string& ObterAbreviacaoAtual() const { return ObterAbreviacao(m_nUnidade); }
    bool LerMedida(const std::string& texto, int& nTwips) const;
    std::string FormatarMedida(int nTwips, int nDecimais) const;

    // Options per report type (TIPO_DOC_*).
    COpcoesDocumento& ObterOpcoesDocumento(int nTipo);
    CDockState& ObterEstadoBarras(int nTipo, bool bPrimario);

    // Printer-change notice: windows that want it register with the function that hears it.
    void AdicionarJanelaImpressora(CWnd* pJanela, std::function<void()> ouvir);
    void RemoverJanelaImpressora(CWnd* pJanela);
    virtual void NotificarMudancaImpressora(bool bAtualizar);

    // Help: whether a help file is installed, and a call into it.
    virtual bool TemAjuda() const { return false; }
    virtual void WinHelp(std::uintptr_t dwData, unsigned nCmd) {}

    // What the report document asks when it opens or makes a report: every report file read
    // as plain text (the command line's "t"), plain text read as MS-DOS text, the type of
    // the next new report (TIPO_DOC_*).
    virtual bool ForcarTexto() const { return false; }
    int m_bForcarOEM = 0;
    int m_nTipoNovoDocumento = 0;
    // The report document's Save As prompt: the name in and out, the title's string id,
    // the type preselected and then chosen (TIPO_DOC_*). False: cancelled.
    bool PedirNomeArquivo(std::string& arquivo, unsigned nIdTitulo, unsigned nFlagsExtras, int& nTipo);

    int m_bSelecaoPalavra = 1;
    RECT m_rectMargemPagina{1700, 1440, 1700, 1440};
    COpcoesDocumento m_opcoesTexto{0}, m_opcoesRTF{1}, m_opcoesWord{2}, m_opcoesWrite{2}, m_opcoesOutros{0};
    std::vector<std::pair<CWnd*, std::function<void()>>> m_listaJanelasImpressora;
    int m_nUnidade = 1;
};
