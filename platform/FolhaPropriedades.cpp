/*
 * Assembles pages into a tabbed dialog and governs moves between them. Pages are added first,
 * since Montar lays out and tabs those known at that moment; OnInitDialog then loads them and
 * activates the starting one. m_nAtiva holds the page the sheet regards as active, while the tab
 * widget may briefly run ahead of it after a click, until SetActivePage accepts the move or the
 * old tab is put back. Closing with OK passes the same check as leaving a tab.
 */
#include "platform/FolhaPropriedades.h"

#include "resources/Strings.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

// ====================================================================== page
CPropertyPage::CPropertyPage(unsigned nIDTemplate, unsigned nIdTitulo)
    : m_nIDTemplate(nIDTemplate), m_nIdTitulo(nIdTitulo) {
    Attach(this);
    RegistrarJanela(this, this);
}

CPropertyPage::~CPropertyPage() = default;

// A failed call leaves m_bMontado false, so a later call tries the template again.
bool CPropertyPage::Montar() {
    if (m_bMontado) return true;
    const ModeloDialogo* m = recursos::Dialogo(m_nIDTemplate);
    if (!m) return false;
    m_base = MontarModelo(this, *m);
    setFixedSize(size());
    m_bMontado = true;
    return true;
}

bool CPropertyPage::OnInitDialog() {
    UpdateData(false);
    return true;
}

// An own string id wins over the template's caption; with neither, the tab gets an empty text.
std::string CPropertyPage::Titulo() const {
    if (m_nIdTitulo) return CarregarString(m_nIdTitulo);
    const ModeloDialogo* m = recursos::Dialogo(m_nIDTemplate);
    return m ? m->titulo : std::string();
}

// ====================================================================== sheet
CPropertySheet::CPropertySheet(unsigned nIdTitulo, CWnd* pParent, unsigned iSelectPage)
    : CPropertySheet(CarregarString(nIdTitulo), pParent, iSelectPage) {}

// Template 0 goes to CDialog because the sheet builds its own content in Montar.
CPropertySheet::CPropertySheet(const std::string& titulo, CWnd* pParent, unsigned iSelectPage)
    : CDialog(0, pParent), m_strTitulo(titulo), m_nPaginaInicial(iSelectPage) {}

// A Qt parent deletes its children, so a page left inside the tabs would be destroyed there
// although its owner still holds it.
CPropertySheet::~CPropertySheet() {
    // The pages belong to the caller: those still alive leave the tabs before the tabs go.
    for (const QPointer<CPropertyPage>& p : m_paginas)
        if (p) p->setParent(nullptr);
}

void CPropertySheet::AddPage(CPropertyPage* pPagina) {
    if (pPagina) m_paginas.push_back(pPagina);
}

// Null means either an index out of range, such as the initial m_nAtiva of -1, or a page already
// destroyed.
CPropertyPage* CPropertySheet::GetPage(int i) const {
    return i >= 0 && i < GetPageCount() ? m_paginas[std::size_t(i)].data() : nullptr;
}

CPropertyPage* CPropertySheet::GetActivePage() const { return GetPage(m_nAtiva); }

int CPropertySheet::GetActiveIndex() const { return m_nAtiva; }

bool CPropertySheet::Montar() {
    if (m_bMontado) return true;
    if (m_paginas.empty()) return false;
    setWindowTitle(QString::fromStdString(m_strTitulo));
    m_pAbas = new QTabWidget(this);
    for (CPropertyPage* p : m_paginas) {
        if (!p || !p->Montar()) return false;
        m_pAbas->addTab(p, QString::fromStdString(p->Titulo()));
    }
    m_pOk = new QPushButton(QStringLiteral("OK"), this);
    m_pCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    m_pOk->setDefault(true);
    DefinirIdControle(m_pOk, IDOK);
    DefinirIdControle(m_pCancelar, IDCANCEL);
    QObject::connect(m_pOk, &QPushButton::clicked, this, [this] { OnOK(); });
    QObject::connect(m_pCancelar, &QPushButton::clicked, this, [this] { OnCancel(); });
    // Leaving a tab is the page's to refuse: a refusal brings it back.
    QObject::connect(m_pAbas, &QTabWidget::currentChanged, this, [this](int i) {
        if (i == m_nAtiva) return;
        if (!SetActivePage(i)) {
            // Putting the old tab back would emit currentChanged again without this.
            const QSignalBlocker bloqueio(m_pAbas);
            m_pAbas->setCurrentIndex(m_nAtiva);
        }
    });

    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(m_pOk);
    botoes->addWidget(m_pCancelar);
    auto* l = new QVBoxLayout(this);
    l->addWidget(m_pAbas);
    l->addLayout(botoes);
    l->setSizeConstraint(QLayout::SetFixedSize);
    m_bMontado = true;
    return true;
}

// Needs Montar to have succeeded, as it uses the tabs and at least one page. With three pages,
// iSelectPage 2 opens the last and 5 falls back to page 0.
bool CPropertySheet::OnInitDialog() {
    CDialog::OnInitDialog();
    for (CPropertyPage* p : m_paginas) p->OnInitDialog();
    const int nInicial = m_nPaginaInicial < m_paginas.size() ? int(m_nPaginaInicial) : 0;
    m_nAtiva = nInicial;
    {
        const QSignalBlocker bloqueio(m_pAbas);
        m_pAbas->setCurrentIndex(nInicial);
    }
    m_paginas[std::size_t(nInicial)]->OnSetActive();
    return true;
}

// The old page is asked before m_nAtiva changes, so a refusal leaves the sheet's state as it was.
// After a click the tab widget is already at i, and the tab is moved only for calls from code.
// Asking for the active page succeeds without storing its controls.
bool CPropertySheet::SetActivePage(int i) {
    CPropertyPage* pNova = GetPage(i);
    if (!pNova) return false;
    if (i == m_nAtiva) return true;
    if (CPropertyPage* pAtual = GetActivePage(); pAtual && !pAtual->OnKillActive()) return false;
    m_nAtiva = i;
    if (m_pAbas && m_pAbas->currentIndex() != i) {
        const QSignalBlocker bloqueio(m_pAbas);
        m_pAbas->setCurrentIndex(i);
    }
    pNova->OnSetActive();
    return true;
}

void CPropertySheet::OnOK() {
    // The active page first, as a tab change would; then every other page, whose controls
    // were loaded when the sheet opened.
    if (CPropertyPage* pAtual = GetActivePage(); pAtual && !pAtual->OnKillActive()) return;
    for (int i = 0; i < GetPageCount(); ++i) {
        if (i == m_nAtiva) continue;
        if (!m_paginas[std::size_t(i)]->UpdateData(true)) {
            SetActivePage(i);
            return;
        }
    }
    // Runs only once every page has accepted its controls, so no page gets OnOK while another
    // still refuses.
    for (CPropertyPage* p : m_paginas) p->OnOK();
    EndDialog(IDOK);
}

void CPropertySheet::OnCancel() {
    for (CPropertyPage* p : m_paginas) p->OnCancel();
    EndDialog(IDCANCEL);
}
