// Dialogs from templates: control rectangles from dialog units and the font's base units,
// data exchange with "," decimals and the range checks' messages, control notifications,
// the up-down control, dialog bars and the modal hook that answers for the user.
#include "platform/Dialogo.h"
#include "platform/Fontes.h"

#include "resources/ids.h"
#include "support/PromptsRoteirizados.h"
#include "support/qt/JanelasTeste.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using T = TipoControle;
constexpr unsigned IDD_TESTE = 9001;

// Builds the template that both DlgTeste and FormaTeste load by its id. Positions and sizes are in
// dialog units, so the pixel rectangles depend on the font's base units.
ModeloDialogo ModeloTeste() {
    ModeloDialogo m;
    m.nId = IDD_TESTE;
    m.titulo = "Dados de Teste";
    m.cx = 200;
    m.cy = 100;
    // The order matters: UDS_AUTOBUDDY pairs the up-down 1003 with the control just before it, the
    // edit 1002. WS_GROUP on 1006 opens the radio group and on 1008 ends it, leaving 1006 and 1007
    // as its two options.
    m.controles = {
        {1000, T::Texto, "&Nome:", 7, 7, 40, 8, 0},
        {1001, T::Edicao, "", 50, 5, 100, 12, ES_AUTOHSCROLL | WS_TABSTOP},
        {1002, T::Edicao, "", 50, 20, 40, 12, ES_NUMBER | WS_TABSTOP},
        {1003, T::UpDown, "", 0, 0, 10, 12, UDS_AUTOBUDDY | UDS_ALIGNRIGHT | UDS_SETBUDDYINT | UDS_ARROWKEYS},
        {1004, T::Edicao, "", 50, 35, 60, 12, WS_TABSTOP},
        {1005, T::Caixa, "Ativo", 7, 50, 50, 10, WS_TABSTOP},
        {1006, T::Radio, "Um", 7, 62, 40, 10, WS_GROUP | WS_TABSTOP},
        {1007, T::Radio, "Dois", 7, 74, 40, 10, 0},
        {1008, T::ComboLista, "", 50, 65, 60, 50, WS_GROUP | WS_TABSTOP},
        {IDOK, T::BotaoPadrao, "OK", 140, 80, 50, 14, WS_TABSTOP},
        {IDCANCEL, T::Botao, "Cancelar", 140, 62, 50, 14, WS_TABSTOP},
    };
    return m;
}
// Built at namespace scope, so the template is registered before the tests run; the dialogs name
// it only by id.
RegistroRecurso g_modelo(ModeloTeste());

// A dialog whose members supply the controls' first values and receive the edited ones, while its
// handlers keep counts and traces that the tests read afterwards.
class DlgTeste : public CDialog {
public:
    DlgTeste() : CDialog(IDD_TESTE) {
        MapaDe(this)
            .Notificacao(EN_CHANGE, 1001, &DlgTeste::OnChangeNome)
            .Notificacao(BN_CLICKED, 1005, &DlgTeste::OnAtivo)
            .Notificacao(CBN_SELCHANGE, 1008, &DlgTeste::OnSelecao)
            .Notificacao(EN_SETFOCUS, 1004, &DlgTeste::OnEntraTaxa)
            .Notificacao(EN_KILLFOCUS, 1004, &DlgTeste::OnSaiTaxa)
            .NotificacaoDados(UDN_DELTAPOS, 1003, &DlgTeste::OnDeltaPos);
    }
    // The combo is filled before the base call, which loads the members into the controls: index 0
    // can only be selected once the strings exist. The range is set after it, because m_spin is
    // tied to control 1003 during that same exchange.
    bool OnInitDialog() override {
        CComboBox* c = Controle<CComboBox>(1008);
        c->AddString("Básico");
        c->AddString("Otimista");
        CDialog::OnInitDialog();
        m_spin.SetRange(1, 10);
        return true;
    }
    // One routine serves both directions: members to controls when the dialog opens, controls to
    // members on OK. Each DDV check directly follows the DDX call of its field, so it tests the
    // value just transferred.
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Control(pDX, 1003, m_spin);
        DDX_Text(pDX, 1001, m_strNome);
        DDV_MaxChars(pDX, m_strNome, 10);
        DDX_Text(pDX, 1002, m_nQtd);
        // Only a text that parsed as an integer gets this far: "11" fails here against 1 to 10,
        // while an empty field already fails in DDX_Text with another message.
        DDV_MinMaxInt(pDX, m_nQtd, 1, 10);
        DDX_Text(pDX, 1004, m_dTaxa);
        DDV_MinMaxDouble(pDX, m_dTaxa, 0.0, 100.0);
        DDX_Check(pDX, 1005, m_nAtivo);
        // The id is that of the group's first button and the value is a position in the group: 1
        // checks 1007, and choosing 1006 brings back 0.
        DDX_Radio(pDX, 1006, m_nOpcao);
        DDX_CBIndex(pDX, 1008, m_nCenario);
    }
    void OnChangeNome() { ++m_nMudancas; }
    void OnAtivo() { ++m_nCliques; }
    void OnSelecao() { ++m_nSelecoes; }
    void OnEntraTaxa() { m_foco += "+"; }
    void OnSaiTaxa() { m_foco += "-"; }
    // Gets "+" on entering the rate field and "-" on leaving, so one string shows both the count
    // and the order of the focus events.
    std::string m_foco;
    // The cast works because an NMUPDOWN starts with its NMHDR. The delta is recorded before the
    // answer is given, so refused steps are listed too; a nonzero result refuses the step.
    void OnDeltaPos(NMHDR* p, long* r) {
        auto* nm = reinterpret_cast<NMUPDOWN*>(p);
        m_deltas.push_back(nm->iDelta);
        *r = m_bRecusar ? 1 : 0;
    }
    // Gives null when the id belongs to a control that is not a line edit.
    QLineEdit* Edit(unsigned id) { return qobject_cast<QLineEdit*>(ControleFilho(id)); }
    // click() runs the connected handlers before it returns, so callers can check the outcome of
    // OK on the next line.
    void Ok() { static_cast<QPushButton*>(ControleFilho(IDOK))->click(); }

    std::string m_strNome = "Fábrica";
    int m_nQtd = 3;
    double m_dTaxa = 0.25;
    int m_nAtivo = 1;
    int m_nOpcao = 1;
    int m_nCenario = 0;
    int m_nMudancas = 0, m_nCliques = 0, m_nSelecoes = 0;
    std::vector<int> m_deltas;
    bool m_bRecusar = false;
    CSpinButtonCtrl m_spin;
};

// Runs DoModal with the test acting for the user.
int Modal(DlgTeste& d, std::function<void(DlgTeste&)> usuario) {
    // The hook holds references to this call's arguments, so the previous one must be put back
    // before returning. The cast inside relies on d being the dialog that runs while the hook is
    // installed.
    auto antes = CDialog::InstalarExecucaoModal([&](CDialog& dlg) {
        usuario(static_cast<DlgTeste&>(dlg));
        return -99; // the hook's answer is what DoModal returns
    });
    int r = d.DoModal();
    CDialog::InstalarExecucaoModal(antes);
    return r;
}

TEST(UnidadesDialogo, RectanglesFollowTheBaseUnits) {
    // MS Sans Serif 8 (here Liberation Sans) at 96 dpi measures as on the program's platform.
    UnidadesBase b = BaseDeFonte(FontePontos("MS Sans Serif", 8));
    EXPECT_EQ(b.cx, 6);
    EXPECT_EQ(b.cy, 13);
    struct Caso {
        int x, y, cx, cy;
        QRect esperado;
    } casos[] = {
        {4, 2, 102, 12, QRect(6, 3, 153, 20)},   {124, 1, 183, 12, QRect(186, 2, 275, 20)},
        {354, 2, 34, 11, QRect(531, 3, 51, 18)}, {387, 16, 0, 0, QRect(581, 26, 0, 0)},
        {1, 1, 1, 1, QRect(2, 2, 2, 2)},
    };
    // Horizontal values are x * 6 / 4 and vertical ones y * 13 / 8, with halves rounded up: 102
    // gives 153, 12 gives 19.5 and so 20, 387 gives 580.5 and so 581. Sizes are rounded on their
    // own, not as a difference of edges: {1, 1, 1, 1} is 2 wide, though its edges would round to 2
    // and 3.
    for (const Caso& c : casos)
        EXPECT_EQ(RetanguloDialogo({6, 13}, c.x, c.y, c.cx, c.cy), c.esperado) << c.x << "," << c.y;
    // Another font, other units: 10 points are larger.
    UnidadesBase g = BaseDeFonte(FontePontos("Arial", 10));
    EXPECT_GT(g.cx, b.cx);
    EXPECT_GT(g.cy, b.cy);
}

TEST(UnidadesDialogo, TheEditBarTemplateIsLaidOutAsComputed) {
    janelas_teste::Ambiente amb(9176);
    // Opened before the bar is created, since the document's frame is the active child that
    // becomes the bar's owner.
    CDocument* d = amb.m_app.OpenDocumentFile("");
    ASSERT_NE(d, nullptr);
    CMDIChildWnd* frame = amb.m_pPrincipal->MDIGetActive();
    CDialogBar barra;
    ASSERT_TRUE(barra.Create(frame, 257, CBRS_TOP, AFX_IDW_DIALOGBAR));
    const ModeloDialogo* m = recursos::Dialogo(257);
    ASSERT_NE(m, nullptr);
    // The expected rectangles use the bar's own base units, so the comparison doesn't depend on
    // how its font measures here.
    UnidadesBase b = barra.Base();
    EXPECT_EQ(barra.height(), RetanguloDialogo(b, 0, 0, m->cx, m->cy).height());
    for (const ControleModelo& c : m->controles) {
        QWidget* w = barra.ControleFilho(c.nId);
        ASSERT_NE(w, nullptr) << c.nId;
        EXPECT_EQ(w->geometry(), RetanguloDialogo(b, c.x, c.y, c.cx, c.cy)) << c.nId;
    }
    EXPECT_TRUE(barra.ControleFilho(1138)->isHidden());
    EXPECT_FALSE(barra.ControleFilho(1138)->isEnabled());
    EXPECT_EQ(static_cast<QPushButton*>(barra.ControleFilho(1101))->text(), "Fechar");
    // A bar's notification nobody on the bar handles goes to the frame's active view.
    int n = 0;
    MapaDe(frame->GetActiveView()).Comando(1101, [&] { ++n; });
    static_cast<QPushButton*>(barra.ControleFilho(1101))->click();
    EXPECT_EQ(n, 1);
    // A Qt parent deletes its children, and this bar is a local variable; detached, it belongs to
    // its scope alone.
    barra.setParent(nullptr);
}

TEST(Dialogo, DataGoesInAndComesBackWithCommaDecimals) {
    DlgTeste d;
    int r = Modal(d, [](DlgTeste& dlg) {
        EXPECT_EQ(dlg.windowTitle(), "Dados de Teste");
        EXPECT_EQ(dlg.Edit(1001)->text(), "Fábrica");
        EXPECT_EQ(dlg.Edit(1001)->maxLength(), 10) << "the field's limit";
        EXPECT_EQ(dlg.Edit(1002)->text(), "3");
        EXPECT_EQ(dlg.Edit(1004)->text(), "0,25");
        EXPECT_TRUE(qobject_cast<QRadioButton*>(dlg.ControleFilho(1007))->isChecked());
        // The template says "&Nome:"; the ampersand only marks the access key and is not part of
        // the label's text.
        EXPECT_EQ(qobject_cast<QLabel*>(dlg.ControleFilho(1000))->text(), "Nome:");
        dlg.Edit(1001)->setText("Usina");
        // Blanks around the number are accepted: this comes back as 7.
        dlg.Edit(1002)->setText(" 7 ");
        dlg.Edit(1004)->setText("12,5");
        qobject_cast<QRadioButton*>(dlg.ControleFilho(1006))->setChecked(true);
        qobject_cast<QComboBox*>(dlg.ControleFilho(1008))->setCurrentIndex(1);
        dlg.Ok();
    });
    // OK was pressed, yet DoModal returns the hook's value; the members below were already filled
    // by the click inside the hook.
    EXPECT_EQ(r, -99);
    EXPECT_EQ(d.m_strNome, "Usina");
    EXPECT_EQ(d.m_nQtd, 7);
    EXPECT_DOUBLE_EQ(d.m_dTaxa, 12.5);
    EXPECT_EQ(d.m_nOpcao, 0);
    EXPECT_EQ(d.m_nCenario, 1);
}

// One rejected entry: the text typed into field nCampo, then the id and the exact wording of the
// message it must raise.
struct CasoFaixa {
    unsigned nCampo;
    const char* texto;
    unsigned nMensagem;
    const char* mensagem;
};

class Faixas : public ::testing::TestWithParam<CasoFaixa> {};

TEST_P(Faixas, AValueOutOfItsRangeKeepsTheDialogOpenOnItsField) {
    const CasoFaixa& c = GetParam();
    PromptsRoteirizados prompts;
    // Scripted before the dialog runs, because the message comes up inside the click on OK and
    // needs its answer ready.
    prompts.EsperarMensagem(c.nMensagem, IDOK);
    DlgTeste d;
    // Starts as true so that the test fails if the user function never runs.
    bool bFechou = true;
    Modal(d, [&](DlgTeste& dlg) {
        // The dialog has to be visible first, or isVisible() would be false after OK whether or
        // not the dialog had closed.
        dlg.show();
        dlg.Edit(c.nCampo)->setText(QString::fromUtf8(c.texto));
        dlg.Ok();
        bFechou = !dlg.isVisible();
        dlg.hide();
    });
    EXPECT_FALSE(bFechou);
    ASSERT_EQ(prompts.m_mensagens.size(), 1u);
    EXPECT_EQ(prompts.m_mensagens[0].texto, c.mensagem);
    // nTipo also carries the button flags, so only the icon bits are compared.
    EXPECT_EQ(prompts.m_mensagens[0].nTipo & MB_ICONMASK, unsigned(MB_ICONEXCLAMATION));
}

// The cases separate parsing from range. "1.5" is no number because the decimal sign is the comma,
// whereas "100,5" parses to 100.5 and then exceeds 100. The limits 0.0 and 100.0 appear in the
// message without decimals.
INSTANTIATE_TEST_SUITE_P(
    Mensagens, Faixas,
    ::testing::Values(CasoFaixa{1002, "11", IDP_DDX_INTEIRO_FAIXA, "Digite um número inteiro entre 1 e 10."},
                      CasoFaixa{1002, "", IDP_DDX_INTEIRO, "Digite um número inteiro."},
                      CasoFaixa{1004, "1.5", IDP_DDX_NUMERO, "Digite um número."},
                      CasoFaixa{1004, "100,5", IDP_DDX_NUMERO_FAIXA, "Digite um número entre 0 e 100."},
                      CasoFaixa{1004, "-0,01", IDP_DDX_NUMERO_FAIXA, "Digite um número entre 0 e 100."}));

TEST(Dialogo, NotificationsReachTheHandlers) {
    DlgTeste d;
    Modal(d, [](DlgTeste& dlg) {
        // A difference is checked rather than a total, since loading the field at start may
        // already have counted as a change.
        int antes = dlg.m_nMudancas;
        dlg.Edit(1001)->setText("x");
        EXPECT_EQ(dlg.m_nMudancas, antes + 1);
        QTest::mouseClick(dlg.ControleFilho(1005), Qt::LeftButton);
        EXPECT_EQ(dlg.m_nCliques, 1);
        auto* cb = qobject_cast<QComboBox*>(dlg.ControleFilho(1008));
        cb->setCurrentIndex(1); // by the program: no notification
        EXPECT_EQ(dlg.m_nSelecoes, 0);
        // Qt emits activated only for a choice by the user, so the test emits it itself to stand
        // in for one.
        emit cb->activated(0); // by the user
        EXPECT_EQ(dlg.m_nSelecoes, 1);
        // Focus in and out of the rate field.
        dlg.show();
        dlg.activateWindow();
        // Focus events reach a widget only in the active window; without this, setFocus would just
        // note the widget for later and m_foco would stay empty.
        QApplication::setActiveWindow(&dlg);
        dlg.ControleFilho(1004)->setFocus();
        dlg.ControleFilho(1001)->setFocus();
        EXPECT_EQ(dlg.m_foco, "+-");
        dlg.hide();
        // Field 1001 still holds "x" here, so the check after Modal shows that Cancel copies
        // nothing back.
        static_cast<QPushButton*>(dlg.ControleFilho(IDCANCEL))->click();
    });
    EXPECT_EQ(d.m_strNome, "Fábrica") << "Cancel keeps the fields";
}

TEST(Dialogo, UpDownOffersEachStepToItsOwnerAndWritesItsBuddy) {
    DlgTeste d;
    Modal(d, [](DlgTeste& dlg) {
        auto* u = dynamic_cast<ControleUpDown*>(dlg.ControleFilho(1003));
        ASSERT_NE(u, nullptr);
        EXPECT_EQ(u->Parceiro(), dlg.ControleFilho(1002));
        // Docked at the buddy's right, which gave up the room.
        EXPECT_EQ(u->geometry().left(), dlg.ControleFilho(1002)->geometry().right() + 1);
        dlg.m_spin.SetPos(3);
        u->Passo(+1);
        EXPECT_EQ(dlg.Edit(1002)->text(), "4");
        // UDS_ARROWKEYS lets the arrow keys typed in the buddy move the control: down is a step of
        // -1, from 4 to 3.
        QTest::keyClick(dlg.ControleFilho(1002), Qt::Key_Down);
        EXPECT_EQ(dlg.m_spin.GetPos(), 3);
        dlg.m_bRecusar = true;
        u->Passo(+1);
        EXPECT_EQ(dlg.m_spin.GetPos(), 3) << "refused";
        dlg.m_bRecusar = false;
        dlg.m_spin.SetPos(10);
        u->Passo(+1);
        EXPECT_EQ(dlg.m_spin.GetPos(), 10) << "stays at the top of its range";
        // One entry for each step: up to 4, down to 3, the refused one and the one at the top. The
        // owner is asked even when the position can't move, and SetPos adds no entry.
        EXPECT_EQ(dlg.m_deltas, (std::vector<int>{1, -1, 1, 1}));
    });
}

TEST(Dialogo, TheHookCanReturnWhatTheButtonsDid) {
    auto antes = CDialog::InstalarExecucaoModal([](CDialog& dlg) {
        static_cast<QPushButton*>(dlg.ControleFilho(IDOK))->click();
        // The click on OK has already stored its result in the dialog, so the hook can pass it on
        // as DoModal's answer.
        return dlg.Resultado();
    });
    DlgTeste d;
    EXPECT_EQ(d.DoModal(), IDOK);
    CDialog::InstalarExecucaoModal(antes);
}

TEST(Dialogo, MissingTemplateGivesMinusOne) {
    CDialog d(4242);
    EXPECT_EQ(d.DoModal(), -1);
}

} // namespace

namespace {

TEST(BotoesBitmap, TheEditBarButtonsLoadTheirFourPictures) {
    janelas_teste::Ambiente amb(9176);
    amb.m_app.OpenDocumentFile("");
    CDialogBar barra;
    ASSERT_TRUE(barra.Create(amb.m_pPrincipal->MDIGetActive(), 257, CBRS_TOP, AFX_IDW_DIALOGBAR));
    struct Caso {
        unsigned nId;
        const char* nome;
    } casos[] = {{1111, "IDB_ENTER1"}, {1112, "IDB_ADICIONAR"}, {1113, "IDB_EXCLUIR"}, {1111, "IDB_ENTER2"}};
    // Button 1111 comes twice, under two names, so loading again over earlier pictures is covered
    // too.
    for (const Caso& c : casos) {
        CBitmapButton b;
        // AutoLoad finds the pictures by the button's text, so the name must be set before the
        // call.
        barra.GetDlgItem(c.nId)->SetWindowText(c.nome);
        ASSERT_TRUE(b.AutoLoad(c.nId, &barra)) << c.nome;
        auto* w = dynamic_cast<BotaoBitmap*>(barra.ControleFilho(c.nId));
        ASSERT_NE(w, nullptr);
        QImage cima = w->ImagemAtual().toImage();
        // setDown changes the state without a click, so the pressed picture can be read and no
        // notification is sent.
        w->setDown(true);
        QImage baixo = w->ImagemAtual().toImage();
        w->setDown(false);
        w->setEnabled(false);
        QImage desligado = w->ImagemAtual().toImage();
        w->setEnabled(true);
        EXPECT_FALSE(cima.isNull());
        EXPECT_NE(cima, baixo) << c.nome;
        EXPECT_NE(cima, desligado) << c.nome;
    }
    CBitmapButton semImagem;
    barra.GetDlgItem(1112)->SetWindowText("IDB_NENHUM");
    EXPECT_FALSE(semImagem.AutoLoad(1112, &barra));
    barra.setParent(nullptr);
}

} // namespace

namespace {

TEST(Dialogo, ChildrenByIdTextNumberAndCheck) {
    DlgTeste d;
    Modal(d, [](DlgTeste& dlg) {
        dlg.SetDlgItemInt(1002, 42);
        EXPECT_EQ(dlg.GetDlgItemText(1002), "42");
        bool ok = false;
        // 42 lies outside the field's 1 to 10, but that check belongs to the data exchange, which
        // these calls don't run.
        EXPECT_EQ(dlg.GetDlgItemInt(1002, &ok), 42);
        EXPECT_TRUE(ok);
        dlg.SetDlgItemText(1002, "x");
        // The 0 alone can't be told from a field that holds 0; the flag makes the difference.
        EXPECT_EQ(dlg.GetDlgItemInt(1002, &ok), 0);
        EXPECT_FALSE(ok);
        dlg.CheckDlgButton(1005, 0);
        EXPECT_EQ(dlg.IsDlgButtonChecked(1005), 0);
        dlg.CheckDlgButton(1005, 1);
        EXPECT_EQ(dlg.IsDlgButtonChecked(1005), 1);
        EXPECT_EQ(dlg.GetDlgItemText(4242), "") << "no such control";
    });
}

class FormaTeste : public CFormView {
public:
    FormaTeste() : CFormView(IDD_TESTE) {}
    // Keeps just the latest size, so the test reads the one from its last resize.
    void OnSize(unsigned, int cx, int cy) override { m_tamanho = {cx, cy}; }
    QSize m_tamanho;
};

TEST(Dialogo, AFormViewCarriesItsTemplateAndHearsItsSize) {
    FormaTeste f;
    // The controls exist as soon as the form is constructed, before any initial update.
    EXPECT_NE(f.ControleFilho(1001), nullptr);
    EXPECT_EQ(f.size(), RetanguloDialogo(f.Base(), 0, 0, 200, 100).size());
    f.show(); // a hidden widget hears its size when it shows
    f.resize(320, 240);
    EXPECT_EQ(f.m_tamanho, QSize(320, 240));
    f.hide();
}

} // namespace

namespace {

constexpr unsigned IDD_FORMA_GRADE = 9003;
RegistroRecurso g_formaGrade(ModeloDialogo{IDD_FORMA_GRADE, "", 200, 100, "MS Sans Serif", 8, true,
                                           {{1014, T::TextoCentro, "Resultados", 0, 0, 180, 10, 0},
                                            {1006, T::Personalizado, "", 26, 17, 113, 54, WS_TABSTOP, "MSHFlexGrid"}}});

class FormaComGrade : public CFormView {
public:
    FormaComGrade() : CFormView(IDD_FORMA_GRADE) {}
    // The exchange puts m_grade in the place of the widget the template created for 1006, and the
    // id then leads to the member.
    void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, 1006, m_grade); }
    QLabel m_grade; // stands for the grid: a widget kept as a member
};

TEST(Dialogo, AMemberWidgetTakesTheTemplatesPlace) {
    FormaComGrade f;
    // Read before the first exchange, which removes the widget that holds this place.
    QRect lugar = f.ControleFilho(1006)->geometry();
    EXPECT_EQ(lugar, RetanguloDialogo(f.Base(), 26, 17, 113, 54));
    f.OnInitialUpdate();
    EXPECT_EQ(f.ControleFilho(1006), &f.m_grade);
    // The form is now the Qt parent of its own member. Members are destroyed before the base
    // class, so m_grade leaves the form's children before the form would delete them.
    EXPECT_EQ(f.m_grade.parentWidget(), &f);
    EXPECT_EQ(f.m_grade.geometry(), lugar);
    f.UpdateData(true); // again: nothing moves
    EXPECT_EQ(f.ControleFilho(1006), &f.m_grade);
    EXPECT_EQ(f.findChildren<QFrame*>().size(), 2) << "the label, the member; the stand-in is gone";
}

} // namespace
