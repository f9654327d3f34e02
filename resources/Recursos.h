#pragma once
// Resources other than strings: dialog templates, menus, accelerators and toolbars, each under
// the program's resource id. Every resource lives in a file of its own that registers it at
// start-up with a static Registro... object, so a later window adds its resources without
// touching anyone else's file.
#include <string>
#include <vector>

// ---------------------------------------------------------------- dialog templates
// Kinds of control a template can hold.
enum class TipoControle {
    Botao,          // push button
    BotaoPadrao,    // default push button
    BotaoDesenhado, // owner-drawn (bitmap) button
    Caixa,          // check box
    Radio,          // radio button (WS_GROUP starts a new group)
    Grupo,          // group box
    Texto,          // left-aligned static text
    TextoCentro,    // centred static text
    TextoDireita,   // right-aligned static text
    Icone,          // static icon (text: the icon's resource id as digits)
    Moldura,        // etched frame or rectangle
    Edicao,         // edit
    Lista,          // list box
    Combo,          // combo box with edit
    ComboLista,     // drop-down list
    UpDown,         // up-down (spin) control
    Arvore,         // tree view
    ListaView,      // list view
    Progresso,      // progress bar
    Personalizado,  // a control made by a registered factory (classe names it)
};

// Style bits a template may give a control (values of the platform they come from).
enum : unsigned {
    ES_CENTER = 0x0001,
    ES_RIGHT = 0x0002,
    ES_MULTILINE = 0x0004,
    ES_PASSWORD = 0x0020,
    ES_AUTOHSCROLL = 0x0080,
    ES_READONLY = 0x0800,
    ES_NUMBER = 0x2000,
    UDS_WRAP = 0x0001,
    UDS_SETBUDDYINT = 0x0002,
    UDS_ALIGNRIGHT = 0x0004,
    UDS_ALIGNLEFT = 0x0008,
    UDS_AUTOBUDDY = 0x0010,
    UDS_ARROWKEYS = 0x0020,
    UDS_HORZ = 0x0040,
    UDS_NOTHOUSANDS = 0x0080,
    LBS_SORT = 0x0002,
    CBS_SORT = 0x0100,
    SS_SUNKEN = 0x1000,
    WS_TABSTOP = 0x00010000,
    WS_GROUP = 0x00020000,
    WS_BORDER = 0x00800000,
    WS_DISABLED = 0x08000000,
    CTL_OCULTO = 0x40000000, // created hidden (the template's control lacks WS_VISIBLE)
};

struct ControleModelo {
    unsigned nId = 0;
    TipoControle tipo = TipoControle::Texto;
    std::string texto;  // UTF-8
    int x = 0, y = 0, cx = 0, cy = 0; // dialog units
    unsigned estilo = 0;
    std::string classe; // for Personalizado
};

struct ModeloDialogo {
    unsigned nId = 0;
    std::string titulo;
    int cx = 0, cy = 0;       // dialog units
    std::string fonte = "MS Sans Serif";
    int nPontos = 8;
    bool bFilho = false;      // a form or bar laid into another window, not a popup
    std::vector<ControleModelo> controles;
};

// ---------------------------------------------------------------- menus
struct ItemMenu {
    enum Tipo { Item, Separador, Popup, FimPopup } tipo = Item;
    unsigned nId = 0;
    std::string texto; // "&Salvar\tCtrl+S": '&' marks the mnemonic, '\t' starts the key text
};
struct Menu {
    unsigned nId = 0;
    std::vector<ItemMenu> itens; // popups open with Popup and end with FimPopup
};

// ---------------------------------------------------------------- accelerators
struct Acelerador {
    std::string tecla; // "Ctrl+N", "Shift+Del", "F6", "Esc"
    unsigned nId = 0;
};
struct TabelaAceleradores {
    unsigned nId = 0;
    std::vector<Acelerador> teclas;
};

// ---------------------------------------------------------------- toolbars
struct BarraFerramentas {
    unsigned nId = 0;           // resource id
    std::string imagem;         // strip in the resource bundle, one image per button
    int cxImagem = 16, cyImagem = 16;
    std::vector<unsigned> botoes; // command ids, 0 = separator
};

namespace recursos {
void Registrar(const ModeloDialogo& m);
void Registrar(const Menu& m);
void Registrar(const TabelaAceleradores& t);
void Registrar(const BarraFerramentas& b);

const ModeloDialogo* Dialogo(unsigned nId);
const Menu* MenuDe(unsigned nId);
const TabelaAceleradores* Aceleradores(unsigned nId);
const BarraFerramentas* Barra(unsigned nId);
} // namespace recursos

// Registers a resource when the program starts: `static RegistroRecurso r(Modelo());`.
struct RegistroRecurso {
    template <class R>
    explicit RegistroRecurso(const R& r) { recursos::Registrar(r); }
};
