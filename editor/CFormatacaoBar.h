#pragma once
// The format bar: the font-name and font-size boxes before the character and paragraph
// buttons of the toolbar "Formatar". The bar belongs to no document: on every idle update it
// asks the active view for the format of its selection (NF_OBTER_FORMATO) and hands it a
// font name or size the user chose (NF_APLICAR_FORMATO), both through its owner's routing.
// The font list is the screen's until a printer change gives the bar a printer.
#include "platform/Afx.h"
#include "platform/FormatoCaracteres.h"

#include <QComboBox>
#include <QToolBar>
#include <QPixmap>
#include <QPointer>
#include <QSize>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QPaintDevice;
class QPrinter;
class CFormatacaoBar;

// Kinds of font in a descriptor's m_nTipo.
enum : int { FONTE_IMPRESSORA = 0x100, FONTE_TRUETYPE = 0x200, FONTE_DISPOSITIVO = 0x400 };

// One listed font: one entry of the enumeration (a face in one script).
struct CDescricaoFonte {
    std::string m_strNome;
    std::string m_strScript;
    BYTE m_nCharSet = DEFAULT_CHARSET;
    BYTE m_nPitchFamily = 0;
    int m_nTipo = 0;
};

// What the font enumeration of a device gives, one entry per face and script.
struct FonteEnumerada {
    std::string face;
    std::string script;
    BYTE nCharSet = DEFAULT_CHARSET;
    BYTE nPitchFamily = 0;
    bool bTrueType = false; // an outline font
    bool bRaster = false;   // a bitmap font
    std::vector<int> tamanhosPontos; // a bitmap font's sizes, in points
};
// The fonts of a device: the printer (true) or the screen. The system's fonts unless a test
// puts its own list here.
using EnumeracaoFontes = std::function<std::vector<FonteEnumerada>(bool bImpressora)>;
EnumeracaoFontes& FonteDeFontes();
// The fonts fontconfig knows, through Qt: one entry per family and writing system that has a
// character set; both devices list the same fonts (the printer prints what the screen has).
std::vector<FonteEnumerada> FontesDoSistema(bool bImpressora);

// The common base of both boxes.
class CComboFormatacao : public QComboBox, public CWnd {
public:
    CComboFormatacao();
    // Made in the bar (its id, width and drop-down height in pixels); takes the default GUI font.
    bool Criar(CFormatacaoBar* pBarra, QToolBar* pPai, unsigned nId, int cx, int cyLista);
    void LimitarTexto(int n);

    std::string LerTexto() const;
    void DefinirTexto(const std::string& texto, bool bExato);
    // The first item equal to the text ignoring case (exact) or beginning with it; -1 for none.
    int Procurar(const std::string& texto, bool bExato) const;

    bool PreTranslateMessage(QKeyEvent* e);

    std::vector<CDescricaoFonte*> m_aDescricoes;
    int m_nLimiteTexto = 0;
    static int m_nAlturaFonte;

    void showPopup() override;
    void hidePopup() override;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    CFormatacaoBar* m_pBarra = nullptr;
};

class CComboNomeFonte : public CComboFormatacao {
public:
    CComboNomeFonte();
    ~CComboNomeFonte() override;

    // Refills the list with the fonts of a device (null: the screen) in a character set.
    void EnumerarFontes(QPaintDevice* pDC, BYTE nCharSet);
    void SelecionarFonte(const std::string& face, BYTE nCharSet);
    // The descriptor of an item (null for none).
    const CDescricaoFonte* Descricao(int nItem) const;

    // Owner drawing: the kind's glyph and the text 22 pixels in.
    void DrawItem(QPainter* p, const QRect& r, int nItem, bool bSelecionado, bool bFoco) const;
    QSize MeasureItem() const;
    // Order of two items' texts; an item of id -1 sorts first.
    static int CompareItem(int nId1, const std::string& a, int nId2, const std::string& b);

    QPixmap m_bmpTipos; // 32 x 15: the device-font glyph at x 0, the TrueType glyph at x 16
    // The enumeration by face and script (the default); without it, one entry per family
    // and no script names.
    static inline bool s_bEnumeracaoEstendida = true;

private:
    void LiberarDescricoes();
    std::vector<std::unique_ptr<CDescricaoFonte>> m_itens; // the items' descriptors, owned here
};

class CComboTamanhoFonte : public CComboFormatacao {
public:
    CComboTamanhoFonte();

    // Twips; -1 for an empty box, -2 for a text that is not a number.
    int LerTamanho() const;
    void DefinirTamanho(int nTwips);
    // Refills the list with the sizes of a face on a device (null: the screen).
    void EnumerarTamanhos(QPaintDevice* pDC, const std::string& face);
    void InserirTamanho(int nTwips);
    static std::string TwipsParaTexto(int nTwips);

    int m_nLogVert = 0;
    int m_nTwipsUltimo = -1;
};

class CFormatacaoBar : public CWnd {
public:
    enum : unsigned { ID_BARRA = 32839, IDC_NOME_FONTE = 200, IDC_TAMANHO_FONTE = 202 };
    // The character buttons the main frame puts on the bar.
    enum : unsigned { ID_NEGRITO = 32823, ID_ITALICO = 32824, ID_SUBLINHADO = 32825 };

    CFormatacaoBar();
    ~CFormatacaoBar() override;

    // The bar's own part of creation, on the toolbar its owner made: the two boxes and the
    // font list. pDono hears the notifications (its routing reaches the active view).
    int OnCreate(CCmdTarget* pDono, QToolBar* pBarra);
    void PosicionarCombos();
    void OnUpdateCmdUI();
    void SincronizarComVista();
    long NotificarDono(int nCodigo);
    long AplicarFormato(const CHARFORMAT& cf);
    // The printer changed (or the installed fonts did): the list follows the printer.
    long OnImpressoraMudou();

    void OnSetFocusCombo() { NotificarDono(NM_SETFOCUS); }
    void OnCloseUpCombo() { NotificarDono(NM_RETURN); }
    void OnKillFocusNome();
    void OnKillFocusTamanho();
    void OnDropdownTamanho();

    QToolBar* Barra() const { return m_pBarra; }

    std::unique_ptr<QPrinter> m_dcImpressora;
    QSize m_tamBase;
    CComboNomeFonte m_comboNome;
    CComboTamanhoFonte m_comboTamanho;

private:
    // The buttons no window sets the check of show the active view's answer (pcf; null for
    // none): bold, italic and underline from its effects, every other one unpressed.
    void MostrarBotoes(const CHARFORMAT* pcf);

    QPointer<QToolBar> m_pBarra;
    CCmdTarget* m_pDono = nullptr;
};
