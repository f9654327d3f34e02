#pragma once
// The splash window: the opening picture (bitmap 236) centred over the main window while the
// main window is being built, gone after 1 800 ms or at the user's first key or mouse button,
// which it takes so that it does nothing else.
#include "platform/Janela.h"

#include <QPixmap>
#include <QWidget>

#include <cstdint>

class QEvent;

class CJanelaAbertura : public QWidget, public CWnd {
public:
    static constexpr unsigned kTempoMs = 1800;

    // Whether a splash may be shown in this run (the command line's permission).
    static void HabilitarAbertura(bool bHabilitar);
    // Shows the splash over pPai, when enabled and none is shown.
    static void MostrarAbertura(CWnd* pPai);
    // The application's first look at every event: true when the splash took it.
    static bool PreTranslateAppMessage(QEvent* pEvento);
    // The splash now shown, else null.
    static CJanelaAbertura* Atual();

    // Destroys the splash and repaints the main window at once.
    void Esconder();
    void OnTimer(unsigned nIdEvent) override;
    void OnDestroy() override;

    static int s_bHabilitada;
    static CJanelaAbertura* s_pJanela;
    QPixmap m_bitmap;

protected:
    void paintEvent(QPaintEvent* pEvento) override;

private:
    explicit CJanelaAbertura(QWidget* pDono);
    ~CJanelaAbertura() override;
    bool Criar();

    QWidget* m_pDono;
    std::int64_t m_nInicio = 0; // when it was shown (relogio::milissegundos)
};
