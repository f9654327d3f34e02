#pragma once
// A device context on the display, for measuring text where there is no window to measure
// on: it has the screen's resolution and nothing to draw on.
#include "platform/Impressao.h"

#include <QPixmap>

namespace detalhe {
// Holds the paint device so that it exists before the context that refers to it.
struct DispositivoTela {
    QPixmap m_dispositivo{1, 1}; // a pixmap takes the primary screen's resolution
};
} // namespace detalhe

class CContextoTela : private detalhe::DispositivoTela, public CDC {
public:
    CContextoTela() : CDC(nullptr, &m_dispositivo) {}
};
