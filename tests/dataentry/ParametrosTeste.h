#pragma once
// What the parameter-dialog tests share: a study saved in a folder of its own and opened
// from there, and the ways a user fills a field and leaves it.
#include "model/CQuorimexDoc.h"
#include "model/EstudoTeste.h"
#include "model/RegistroEstudo.h"
#include "platform/Dialogo.h"
#include "support/ExecucaoRoteirizada.h"
#include "support/PastaTemporaria.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace teste_parametros {

class EstudoParametros : public ::testing::Test {
protected:
    // The study as saved: a new study's record, one product, calculated results, plus
    // whatever preparar changes.
    void Gravar(const std::function<void(RegistroEstudo&)>& preparar = {}) {
        caminho = pasta / "estudo.qrx";
        {
            EstudoTeste e;
            e.AdicionarProduto({10});
            RegistroEstudo& r = e.Estudo();
            r.bCalculado = 1;
            r.adValorEconomico[0] = 5000;
            r.dValorReedicao = 7000;
            if (preparar) preparar(r);
            ASSERT_TRUE(e.Doc().OnSaveDocument(caminho));
        }
        original = LerBytes(caminho);
        ASSERT_TRUE(doc.OnOpenDocument(caminho));
        doc.SetPathName(caminho, false);
        antes = *doc.m_pEstudo;
    }
    void SetUp() override { Gravar(); }

    RegistroEstudo& R() { return *doc.m_pEstudo; }
    // A double of the record as the file's head holds it now.
    double DoArquivo(std::size_t nDeslocamento) {
        const std::vector<unsigned char> b = LerBytes(caminho);
        double d = 0;
        if (b.size() >= nDeslocamento + sizeof d) std::memcpy(&d, b.data() + nDeslocamento, sizeof d);
        return d;
    }
    bool NadaMudou() { return std::memcmp(&antes, doc.m_pEstudo, sizeof antes) == 0 && !doc.IsModified(); }
    // The results as a change clears them; the rest of the file as it was.
    void EsperarResultadosLimpos() {
        EXPECT_EQ(R().bCalculado, 0);
        EXPECT_EQ(R().adValorEconomico[0], 0);
        EXPECT_EQ(R().dValorReedicao, 0);
        EXPECT_EQ(DoArquivo(offsetof(RegistroEstudo, dValorReedicao)), 0);
        EXPECT_EQ(LerBytes(caminho).size(), original.size());
        EXPECT_FALSE(doc.IsModified());
    }

    PastaTemporaria pasta;
    std::string caminho;
    std::vector<unsigned char> original;
    RegistroEstudo antes{};
    CQuorimexDoc doc;
};

inline QLineEdit* Linha(CDialog& d, unsigned nId) { return qobject_cast<QLineEdit*>(d.ControleFilho(nId)); }
inline QPushButton* Botao(CDialog& d, unsigned nId) { return qobject_cast<QPushButton*>(d.ControleFilho(nId)); }
inline QRadioButton* Radio(CDialog& d, unsigned nId) { return qobject_cast<QRadioButton*>(d.ControleFilho(nId)); }
inline std::string Texto(CDialog& d, unsigned nId) { return Linha(d, nId) ? Linha(d, nId)->text().toStdString() : "?"; }

// Runs a dialog on the study as its caller does, f playing the user; the dialog is hidden at
// the end whatever f left open.
template <class Dlg>
int Executar(Dlg& dlg, CQuorimexDoc& doc, const std::function<void(Dlg&)>& f) {
    if constexpr (requires { dlg.m_pEstudo; }) dlg.m_pEstudo = doc.m_pEstudo;
    dlg.m_pDocumento = &doc;
    ExecucaoRoteirizada execucao([&](CDialog& d) {
        f(dlg);
        d.hide();
        return d.Resultado();
    });
    return dlg.DoModal();
}

// Typing over a field's text, as a user does.
inline void Digitar(CDialog& d, unsigned nId, const char* texto) {
    QLineEdit* e = Linha(d, nId);
    ASSERT_TRUE(e);
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Delete);
    QTest::keyClicks(e, texto);
}
// The focus leaving a field.
inline void Sair(CDialog& d, unsigned nId) {
    QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(d.ControleFilho(nId), &saida);
}
inline void DigitarESair(CDialog& d, unsigned nId, const char* texto) {
    Digitar(d, nId, texto);
    Sair(d, nId);
}
// Enter pressed in a field of the shown dialog.
inline void Enter(CDialog& d, unsigned nId) {
    d.show();
    QTest::keyClick(Linha(d, nId), Qt::Key_Return);
}

} // namespace teste_parametros
