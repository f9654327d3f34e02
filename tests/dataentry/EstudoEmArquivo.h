#pragma once
// A study saved to a file of its own, with computed results, opened in a document as the
// study window holds it: what the parameter dialogs' tests start from.
#include "model/CQuorimexDoc.h"
#include "model/EstudoTeste.h"
#include "platform/Dialogo.h"
#include "support/PastaTemporaria.h"

#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

inline QPushButton* Botao(CDialog& d, unsigned nId) { return qobject_cast<QPushButton*>(d.ControleFilho(nId)); }
inline QRadioButton* Radio(CDialog& d, unsigned nId) { return qobject_cast<QRadioButton*>(d.ControleFilho(nId)); }

class EstudoEmArquivo : public ::testing::Test {
protected:
    void SetUp() override {
        caminho = pasta / "estudo.qrx";
        {
            EstudoTeste e;
            e.AdicionarProduto({10});
            RegistroEstudo& r = e.Estudo();
            r.bCalculado = 1;
            for (int s = 0; s < NUM_CENARIOS; ++s) r.adValorEconomico[s] = 1000.0 + s;
            r.dValorReedicao = 500;
            r.dValorBenfeitorias = 200;
            r.dValorAdotado = 1003;
            ASSERT_TRUE(e.Doc().OnSaveDocument(caminho));
        }
        original = LerBytes(caminho);
        ASSERT_TRUE(doc.OnOpenDocument(caminho));
        doc.SetPathName(caminho, false);
        antes = *doc.m_pEstudo;
    }

    RegistroEstudo& Estudo() { return *doc.m_pEstudo; }
    bool RegistroComoAntes() { return std::memcmp(doc.m_pEstudo, &antes, sizeof antes) == 0; }
    // The record in the file now.
    RegistroEstudo Gravado() {
        RegistroEstudo r{};
        const std::vector<unsigned char> b = LerBytes(caminho);
        if (b.size() >= sizeof r) std::memcpy(&r, b.data(), sizeof r);
        return r;
    }
    // Only the file's head was rewritten: the lists after it are the ones that were there.
    bool ListasComoAntes() {
        const std::vector<unsigned char> b = LerBytes(caminho);
        return b.size() == original.size() &&
               std::equal(b.begin() + sizeof(RegistroEstudo), b.end(), original.begin() + sizeof(RegistroEstudo));
    }
    // The results are as the study was saved with them.
    static bool ResultadosIntactos(const RegistroEstudo& r) {
        return r.bCalculado == 1 && r.adValorEconomico[3] == 1003.0 && r.dValorReedicao == 500 &&
               r.dValorAdotado == 1003;
    }
    static bool ResultadosLimpos(const RegistroEstudo& r) {
        return r.bCalculado == 0 && r.adValorEconomico[3] == 0 && r.dValorReedicao == 0 && r.dValorAdotado == 0 &&
               r.dValorBenfeitorias == 0;
    }
    // The study's file can no longer be written (its folder is gone).
    void SemPastaDoArquivo() { doc.SetPathName(pasta / "sumiu/estudo.qrx", false); }

    PastaTemporaria pasta;
    std::string caminho;
    std::vector<unsigned char> original;
    CQuorimexDoc doc;
    RegistroEstudo antes{};
};
