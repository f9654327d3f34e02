#pragma once
// The font of a control, as the windows ask for it (face name, size, weight).
#include <QFont>

#include <string>

class COleFont {
public:
    COleFont() = default;
    explicit COleFont(const QFont& fonte) : m_fonte(fonte) {}

    std::string GetName() const { return m_fonte.family().toStdString(); }
    void SetName(const std::string& nome) { m_fonte.setFamily(QString::fromStdString(nome)); }
    double GetSize() const { return m_fonte.pointSizeF(); } // points
    void SetSize(double dPontos) { if (dPontos > 0) m_fonte.setPointSizeF(dPontos); }
    bool GetBold() const { return m_fonte.bold(); }
    void SetBold(bool b) { m_fonte.setBold(b); }
    bool GetItalic() const { return m_fonte.italic(); }
    void SetItalic(bool b) { m_fonte.setItalic(b); }

    const QFont& fonte() const { return m_fonte; }

private:
    QFont m_fonte;
};
