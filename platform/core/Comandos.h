#pragma once
// Command targets: every window, document and the application answer command ids through a
// table of handlers that each class fills in its constructor, the way the window's command
// list reads. Routing from one target to the next is the targets' own business (OnCmdMsg).
#include <functional>
#include <string>
#include <vector>

// Notification codes that travel with a control's id (what the control says happened).
enum : int {
    CN_COMMAND = 0,            // menu, accelerator, toolbar button, push button click
    CN_UPDATE_COMMAND_UI = -1, // the question "enabled? checked?"
    BN_CLICKED = 0,
    BN_DOUBLECLICKED = 5,
    BN_SETFOCUS = 6,
    BN_KILLFOCUS = 7,
    EN_SETFOCUS = 0x0100,
    EN_KILLFOCUS = 0x0200,
    EN_CHANGE = 0x0300,
    CBN_SELCHANGE = 1,
    CBN_DBLCLK = 2,
    CBN_SETFOCUS = 3,
    CBN_KILLFOCUS = 4,
    CBN_EDITCHANGE = 5,
    CBN_DROPDOWN = 7,
    CBN_CLOSEUP = 8,
    LBN_SELCHANGE = 1,
    LBN_DBLCLK = 2,
    LBN_SETFOCUS = 4,
    LBN_KILLFOCUS = 5,
    UDN_DELTAPOS = -722,
};

// Header of a notification that carries data (up-down position change and the like).
struct NMHDR {
    void* hwndFrom = nullptr;
    unsigned idFrom = 0;
    int code = 0;
};
// The up-down control's position change: setting the result non-zero refuses it.
struct NMUPDOWN {
    NMHDR hdr;
    int iPos = 0;
    int iDelta = 0;
};

class CCmdTarget;

// The state of one command's menu item or toolbar button, asked of the handlers.
class CCmdUI {
public:
    virtual ~CCmdUI() = default;
    unsigned m_nID = 0;
    virtual void Enable(bool bOn = true) { m_bEnabled = bOn; m_bEnableChanged = true; }
    // 0 unchecked, 1 checked, 2 indeterminate.
    virtual void SetCheck(int nCheck = 1) { m_nCheck = nCheck; }
    virtual void SetRadio(bool bOn = true) { SetCheck(bOn ? 1 : 0); }
    virtual void SetText(const std::string& texto) { m_strTexto = texto; }

    // Asks the target (and what it routes to); with no handler anywhere the item is disabled.
    bool DoUpdate(CCmdTarget* pTarget, bool bDisableIfNoHandler = true);

    bool m_bEnableChanged = false;
    bool m_bEnabled = false;
    int m_nCheck = 0;
    std::string m_strTexto;
};

class CCmdTarget {
public:
    virtual ~CCmdTarget();

    // One command or notification; pCmdUI set: the update question instead. nCode is
    // CN_COMMAND for commands, a control's notification code otherwise. pExtra carries the
    // notification's data (NMHDR based) and pResult its answer. True: someone handled it.
    virtual bool OnCmdMsg(unsigned nID, int nCode, void* pExtra, long* pResult, CCmdUI* pCmdUI);
    // This object's own table only (no routing).
    bool DespacharProprio(unsigned nID, int nCode, void* pExtra, long* pResult, CCmdUI* pCmdUI);

    // Wait cursor around a long operation.
    static void BeginWaitCursor();
    static void EndWaitCursor();
    static void InstalarCursorEspera(std::function<void(bool)> f);

    struct Entrada {
        unsigned nPrimeiro = 0;
        unsigned nUltimo = 0;
        int nCodigo = CN_COMMAND;
        std::function<void(unsigned)> comando;             // command or simple notification
        std::function<void(CCmdUI*)> atualizar;            // update handler
        std::function<void(void*, long*)> notificar;       // notification with data
    };
    void AdicionarEntrada(Entrada e) { m_mapa.push_back(std::move(e)); }

private:
    std::vector<Entrada> m_mapa; // later entries (derived classes) win
};

// Fills a target's table with member functions of its class, in the constructor:
//   MapaDe(this).Comando(ID_FILE_NEW, &CMinhaApp::OnArquivoNovo).Atualizar(...);
template <class T>
class MapaMensagens {
public:
    explicit MapaMensagens(T* p) : m_p(p) {}
    MapaMensagens& Comando(unsigned id, void (T::*f)()) {
        T* p = m_p;
        return Adicionar(id, id, CN_COMMAND, [p, f](unsigned) { (p->*f)(); });
    }
    MapaMensagens& Comando(unsigned id, std::function<void()> f) {
        return Adicionar(id, id, CN_COMMAND, [f](unsigned) { f(); });
    }
    MapaMensagens& ComandoFaixa(unsigned a, unsigned b, void (T::*f)(unsigned)) {
        T* p = m_p;
        return Adicionar(a, b, CN_COMMAND, [p, f](unsigned id) { (p->*f)(id); });
    }
    MapaMensagens& Atualizar(unsigned id, void (T::*f)(CCmdUI*)) { return AtualizarFaixa(id, id, f); }
    MapaMensagens& Atualizar(unsigned id, std::function<void(CCmdUI*)> f) {
        CCmdTarget::Entrada e;
        e.nPrimeiro = e.nUltimo = id;
        e.nCodigo = CN_UPDATE_COMMAND_UI;
        e.atualizar = std::move(f);
        static_cast<CCmdTarget*>(m_p)->AdicionarEntrada(std::move(e));
        return *this;
    }
    MapaMensagens& AtualizarFaixa(unsigned a, unsigned b, void (T::*f)(CCmdUI*)) {
        T* p = m_p;
        CCmdTarget::Entrada e;
        e.nPrimeiro = a;
        e.nUltimo = b;
        e.nCodigo = CN_UPDATE_COMMAND_UI;
        e.atualizar = [p, f](CCmdUI* ui) { (p->*f)(ui); };
        static_cast<CCmdTarget*>(m_p)->AdicionarEntrada(std::move(e));
        return *this;
    }
    // A control's notification without data (EN_CHANGE, BN_CLICKED, CBN_SELCHANGE ...).
    MapaMensagens& Notificacao(int nCodigo, unsigned id, void (T::*f)()) {
        T* p = m_p;
        return Adicionar(id, id, nCodigo, [p, f](unsigned) { (p->*f)(); });
    }
    // A notification with data (UDN_DELTAPOS ...): f(NMHDR*, result).
    MapaMensagens& NotificacaoDados(int nCodigo, unsigned id, void (T::*f)(NMHDR*, long*)) {
        T* p = m_p;
        CCmdTarget::Entrada e;
        e.nPrimeiro = e.nUltimo = id;
        e.nCodigo = nCodigo;
        e.notificar = [p, f](void* x, long* r) { (p->*f)(static_cast<NMHDR*>(x), r); };
        static_cast<CCmdTarget*>(m_p)->AdicionarEntrada(std::move(e));
        return *this;
    }

private:
    MapaMensagens& Adicionar(unsigned a, unsigned b, int nCodigo, std::function<void(unsigned)> f) {
        CCmdTarget::Entrada e;
        e.nPrimeiro = a;
        e.nUltimo = b;
        e.nCodigo = nCodigo;
        e.comando = std::move(f);
        static_cast<CCmdTarget*>(m_p)->AdicionarEntrada(std::move(e));
        return *this;
    }
    T* m_p;
};

template <class T>
MapaMensagens<T> MapaDe(T* p) { return MapaMensagens<T>(p); }

// The wait cursor for the lifetime of the object.
class CWaitCursor {
public:
    CWaitCursor() { CCmdTarget::BeginWaitCursor(); }
    ~CWaitCursor() { CCmdTarget::EndWaitCursor(); }
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
    void Restore() {}
};
