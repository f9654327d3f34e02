#pragma once
// The dialogs' flat push button with an icon beside its caption: raised border while the
// mouse is over it, sunken while pressed. A dialog binds it to a push button of its
// template (SubclassWindow, from its data exchange) and gives it its icons with
// DefinirIcones in its initialisation. The button widget stays the template's own, so its
// id, caption, signals and enabled state are those the dialog already knows; this object
// draws it and tracks the mouse over it.
#include <QColor>
#include <QObject>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QPushButton>
#include <QRect>

class CWnd;
class QPainter;

// Icons of the program's buttons (32 x 32).
enum : int {
    IDI_BOTAO_ABRIR = 367,     // "&Abrir" of the File New dialog
    IDI_BOTAO_OK = 368,        // every IDOK button
    IDI_BOTAO_CANCELAR = 370,  // every IDCANCEL button
    IDI_BOTAO_PROXIMA = 371,   // "&Próxima Dica"
};
// Second argument of DefinirIcones: a grey copy of the first icon for the idle state.
constexpr int ICONE_CINZA = -2;

class CBotaoImagem : public QObject {
    Q_OBJECT
public:
    explicit CBotaoImagem(QObject* pai = nullptr);
    ~CBotaoImagem() override;

    // Takes over the drawing and mouse tracking of an existing push button.
    bool SubclassWindow(QPushButton* pBotao);
    // The same for the push button nId of a dialog's template; nothing when this button
    // already has one, or the dialog no such push button.
    bool SubclassDlgItem(unsigned nId, CWnd* pPai);
    QPushButton* GetBotao() const { return m_pBotao; }

    // Icon 0 (shown hovered or pressed, and always when there is no icon 1) and icon 1
    // (shown otherwise): a resource id, 0 for none, or ICONE_CINZA. 0 on success; 1 when an
    // icon cannot be loaded (all icons are then released).
    int DefinirIcones(int nIcone0, int nIcone1 = 0);

    // The program's icon pictures, drawn here (a null pixmap for an unknown id).
    static QPixmap CarregarIcone(int nId);
    // Every pixel not pure black becomes its luminance grey; the transparency stays.
    static QPixmap CopiaCinza(const QPixmap& icone);

    // State (see the drawing and tracking rules in the source).
    bool m_bPlano = true;
    bool m_bMouseSobre = false;
    bool m_bPressionado = false;
    bool m_bComFoco = false;
    bool m_bDesabilitado = false;
    bool m_bPadrao = false;
    unsigned char m_nAlinhamento = 0; // 0: icon left of the caption
    bool m_bDesenharBorda = true;
    bool m_bFocoPlano = false;
    bool m_bSempreRealcar = true;
    QPoint m_ptMargemImagem{3, 3};
    QPoint m_ptDeslocamento{1, 1};
    // Background and text: hovered or pressed, normal, focused.
    QColor m_acrCores[6];
    struct Icone {
        QPixmap imagem;
        int nLargura = 0;
        int nAltura = 0;
    };
    Icone m_aIcones[2];

protected:
    virtual void DrawItem(QPainter& dc, const QRect& rcItem);
    virtual void DesenharFundo(QPainter& dc, const QRect& rcItem);
    virtual void DesenharBorda(QPainter& dc, const QRect& rcItem);
    virtual void DesenharIcone(QPainter& dc, const QRect& rcItem, bool bTemTexto, QRect& rcTexto);
    virtual void DesenharTexto(QPainter& dc, const QString& texto, const QRect& rcTexto);
    virtual void PreSubclassWindow();
    bool eventFilter(QObject* objeto, QEvent* evento) override;

    void CancelarRealce();

private:
    void RedefinirCores();
    void LiberarIcones();
    void AoMoverMouse(const QPoint& ptLocal, const QPoint& ptTela, Qt::MouseButtons botoes);
    void AoDesabilitar();
    void DarFoco();

    QPointer<QPushButton> m_pBotao;
};
