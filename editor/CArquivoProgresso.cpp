/*
 * Shows the progress of file reads and writes in the status bar of the MDI main frame. Reads
 * report a percentage, writes a fixed text, and the closing message appears once, from
 * EncerrarProgresso or at the latest from the destructor. Without a frame nothing is shown.
 */
#include "editor/CArquivoProgresso.h"

#include "platform/Molduras.h"
#include "resources/Strings.h"
#include "resources/ids.h"

#include <QStatusBar>

#include <cstdio>

CArquivoProgresso::CArquivoProgresso(CFrameWnd* pFrame)
    : m_pFrame(pFrame),
      m_strProgresso(CarregarString(IDS_PROGRESSO)),
      m_strFormatando(CarregarString(IDS_PROGRESSO_FORMATANDO)),
      m_strSalvando(CarregarString(IDS_SALVANDO_ARQUIVO)) {}

CArquivoProgresso::~CArquivoProgresso() { EncerrarProgresso(); }

void CArquivoProgresso::EncerrarProgresso() {
    if (m_bProgressoEncerrado) return;
    m_bProgressoEncerrado = true;
    MostrarProgresso(100);
    MostrarTexto(CarregarString(IDS_MENSAGEM_OCIOSA));
}

unsigned CArquivoProgresso::Read(void* lpBuf, unsigned nCount) {
    const unsigned n = CFile::Read(lpBuf, nCount);
    // A zero size would divide by zero. The 64-bit position keeps the product from overflowing:
    // 50,000,000 * 100 exceeds 32 bits.
    if (m_nTamanho != 0) {
        const std::uint64_t nPosicao = GetPosition();
        MostrarProgresso(static_cast<int>(nPosicao * 100u / m_nTamanho));
    }
    return n;
}

void CArquivoProgresso::Write(const void* lpBuf, unsigned nCount) {
    CFile::Write(lpBuf, nCount);
    MostrarTexto(m_strSalvando);
}

void CArquivoProgresso::MostrarProgresso(int nPercentual) {
    // Many small reads fall on the same percentage; skipping repeats saves a repaint for each.
    if (!m_pFrame || nPercentual == m_nUltimoPercentual) return;
    m_nUltimoPercentual = nPercentual;
    const std::string& formato = nPercentual == 100 ? m_strFormatando : m_strProgresso;
    char texto[128];
    std::snprintf(texto, sizeof texto, formato.c_str(), nPercentual);
    ExibirStatus(texto);
}

void CArquivoProgresso::MostrarTexto(const std::string& texto) {
    if (m_pFrame) ExibirStatus(texto);
}

void CArquivoProgresso::ExibirStatus(const std::string& texto) {
    auto* pPrincipal = dynamic_cast<CMDIFrameWnd*>(m_pFrame);
    if (!pPrincipal)
        if (auto* pFilho = dynamic_cast<CMDIChildWnd*>(m_pFrame)) pPrincipal = pFilho->GetMDIFrame();
    if (!pPrincipal) return;
    pPrincipal->SetMessageText(texto);
    // Repaints at once, since a long read or write may not return to the event loop.
    if (auto* pBarra = pPrincipal->findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly)) pBarra->repaint();
}
