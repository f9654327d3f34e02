/*
 * Checks the fixed-layout study record from its defaults through to its bytes on disk, along with
 * the identification test, the scenario tables and the period table that go with it. The
 * RegistroNovo fixture pins the clock and initialises a new record before each of its tests, so a
 * case may change r freely. The layout is checked both through named fields and through raw byte
 * offsets, because the saved file holds the record's memory as it stands. The last case goes
 * through CQuorimexDoc instead, with a margin callback installed and the save prompts answered
 * from a script.
 */
#include "model/ArquivoEstudo.h"
#include "model/CQuorimexDoc.h"
#include "platform/core/Cp1252.h"
#include "platform/core/Relogio.h"
#include "resources/ids.h"
#include "support/PastaTemporaria.h"
#include "support/PromptsRoteirizados.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// 2026-03-05 12:00 UTC: a date whose day and month need their leading zeros.
constexpr std::time_t kInstante = 1772712000;

class RegistroNovo : public ::testing::Test {
protected:
    // The clock has to be pinned before the record is initialised, because the creation date is
    // expected to be the pinned day, 05/03/2026.
    void SetUp() override {
        relogio::fixar(kInstante);
        InicializarRegistroEstudo(r, MargensPagina{});
    }
    // Replaces the pinned instant so that it does not carry over into tests that run later in the
    // same process.
    void TearDown() override { relogio::fixar(0); }
    RegistroEstudo r;
};

// Returns at the first nonzero byte, and gives true when n is 0.
bool Zerado(const void* p, std::size_t n) {
    auto* b = static_cast<const unsigned char*>(p);
    for (std::size_t i = 0; i < n; ++i)
        if (b[i]) return false;
    return true;
}

TEST_F(RegistroNovo, TemOsPadroesDeUmEstudoNovo) {
    // Compares 18 bytes, not a string: the 17 characters and the zero at byte 17 are both part of
    // the identification.
    EXPECT_EQ(std::memcmp(&r, "Quorimex 1.561352\0", 18), 0);
    EXPECT_STREQ(r.szDataCriacao, "05/03/2026");
    // The record keeps its text in code page 1252, one byte per accented letter, so it is
    // converted before being compared with a UTF-8 literal.
    EXPECT_EQ(cp1252::paraUtf8(r.szTitulo1), "Quorimex - Sistema de Avaliações Econômicas");
    EXPECT_EQ(cp1252::paraUtf8(r.szTitulo2), "Avaliações de Equipamentos Industriais");
    EXPECT_EQ(r.nMargemEsquerda, 1700);
    EXPECT_EQ(r.nMargemSuperior, 1440);
    EXPECT_EQ(r.nMargemDireita, 1700);
    EXPECT_EQ(r.nMargemInferior, 1440);
    // With flags of 0 or 1 the sum reaches 4 when all four are set; one cleared flag would give 3.
    EXPECT_EQ(r.bCabecalho + r.bRodape + r.bDataSistema + r.bNumerarPaginas, 4);
    EXPECT_EQ(r.dParetoCustos, 95.0);
    EXPECT_EQ(r.dParetoReceitas, 90.0);
    EXPECT_EQ(r.dLimiteIR, 240000.0);
    EXPECT_EQ(r.dAliquotaCS, 9.0);
    EXPECT_EQ(r.dAliquotaIR, 15.0);
    EXPECT_EQ(r.dAliquotaIRAdicional, 25.0);
    EXPECT_EQ(r.dAliquotaReservada, 25.0);
    EXPECT_EQ(r.bManutencaoCriticidade, 1);
    EXPECT_EQ(r.bValorizacaoFinanceira, 1);
    EXPECT_EQ(r.bMetodoCaires, 0);
    EXPECT_EQ(r.dFatorValorAdotado, 1.0);
    EXPECT_EQ(r.nVidaEdificacoes, 13);
    EXPECT_EQ(r.nVidaMaquinas, 5);
    EXPECT_EQ(r.dPercEdificacoes, 90.0);
    EXPECT_EQ(r.nReservado3, 5);
    EXPECT_EQ(r.bPeriodoPelaTMA, 1);
    EXPECT_EQ(r.nCenario, 0);
    EXPECT_EQ(r.bCalculado, 0);
    // Both two-index arrays take the column first and the kind second. Swapping them would still
    // compile but would look for the four decimals of the variable costs in the wrong cell.
    for (int k = 0; k < NUM_TIPOS_TABELA; ++k) {
        EXPECT_EQ(r.anLarguraNome[k], 2552);
        EXPECT_EQ(r.anLarguraUnidade[k], 1134);
        for (int c = 0; c < NUM_COLUNAS_DADOS; ++c) {
            EXPECT_EQ(r.anLarguraColuna[c][k], 1134);
            EXPECT_EQ(r.anCasasDecimais[c][k], (c == 0 && k == TIPO_DADO_CUSTOS_VARIAVEIS) ? 4 : 2) << c << "," << k;
        }
    }
}

TEST_F(RegistroNovo, ReservadosZeradosEElementosNoLugar) {
    EXPECT_TRUE(Zerado(r.abReservado499, sizeof r.abReservado499));
    EXPECT_TRUE(Zerado(r.abReservado614, sizeof r.abReservado614));
    EXPECT_TRUE(Zerado(r.abReservado4824, sizeof r.abReservado4824));
    EXPECT_TRUE(Zerado(r.abReservado13384, sizeof r.abReservado13384));
    EXPECT_TRUE(Zerado(r.abReservado13505, sizeof r.abReservado13505));
    // An OR is zero only if all three values are zero, whereas in a sum opposite signs could
    // cancel out.
    EXPECT_EQ(r.nReservado1 | r.nReservado2 | r.nReservadoPeriodo, 0);
    // [c][k] lies at base + 4 * (30c + k): the variable costs' first column, as bytes.
    int v;
    // Column 0 of kind 15 lies at 744 + 4 * 15 = byte 804. The copy reads the int without needing
    // an aligned pointer.
    std::memcpy(&v, reinterpret_cast<const char*>(&r) + 744 + 4 * (30 * 0 + 15), 4);
    EXPECT_EQ(v, 4);
    // The creation date's day, month and year at the offsets the Properties dialog reads.
    const char* b = reinterpret_cast<const char*>(&r);
    // The text 05/03/2026 starts at byte 301, so its slashes fall on 303 and 306 and the year runs
    // from 307 to 310.
    EXPECT_EQ(std::string(b + 301, 2), "05");
    EXPECT_EQ(std::string(b + 304, 2), "03");
    EXPECT_EQ(std::string(b + 307, 4), "2026");
}

TEST_F(RegistroNovo, MargensDaAplicacao) {
    MargensPagina m;
    m.nEsquerda = 1000;
    m.nSuperior = 1100;
    m.nDireita = 1200;
    m.nInferior = 1300;
    // Second initialisation of the same record: the margins passed here must replace the 1700 and
    // 1440 that SetUp left.
    InicializarRegistroEstudo(r, m);
    EXPECT_EQ(r.nMargemEsquerda, 1000);
    EXPECT_EQ(r.nMargemSuperior, 1100);
    EXPECT_EQ(r.nMargemDireita, 1200);
    EXPECT_EQ(r.nMargemInferior, 1300);
}

TEST_F(RegistroNovo, TituloDe50CaracteresGuardaOTerminador) {
    // Filling the field with a visible character first means a missing terminator cannot be hidden
    // by a zero already there.
    std::memset(r.szTitulo1, 'x', sizeof r.szTitulo1);
    // This text takes 51 bytes in UTF-8 but 50 in code page 1252, so it fits whole and the
    // terminator lands at index 50.
    EXPECT_TRUE(cp1252::deUtf8(std::string(49, 'a') + "ç", r.szTitulo1));
    EXPECT_EQ(static_cast<unsigned char>(r.szTitulo1[49]), 0xE7);
    EXPECT_EQ(r.szTitulo1[50], 0);
    EXPECT_FALSE(cp1252::deUtf8(std::string(60, 'b'), r.szTitulo1)); // cut to 50
    EXPECT_EQ(std::strlen(r.szTitulo1), 50u);
}

TEST_F(RegistroNovo, GravadoLogoSao13520BytesIguaisAoArquivoDeReferencia) {
    PastaTemporaria pasta;
    CQuorimexDoc doc;
    doc.m_pEstudo = new RegistroEstudo(r);
    std::strcpy(doc.m_pEstudo->szNomeEmpreendimento, "Usina Modelo");
    ASSERT_EQ(GravarArquivoEstudo(pasta / "novo.qrx", &doc), 1);
    auto bytes = LerBytes(pasta / "novo.qrx");
    // Must stop the test on a wrong size, since the comparison below reads 13520 bytes from the
    // buffer.
    ASSERT_EQ(bytes.size(), 13520u);
    EXPECT_EQ(std::memcmp(bytes.data(), doc.m_pEstudo, 13520), 0);

    EXPECT_EQ(BytesDeReferencia("estudo_novo.qrx", bytes), bytes) << "the new-study layout changed";
}

TEST(Identificacao, TesteDosDezoitoBytes) {
    struct Caso {
        const char* nome;
        // A 17-character literal leaves the zero at byte 17. The row that needs a nonzero byte
        // there is spelled out as 18 separate characters.
        const char bytes[18];
        bool valido;
    } casos[] = {
        {"exato", "Quorimex 1.561352", true},
        {"versão diferente, mesmo código", "Quorimex 2.061352", true},
        {"byte 7 é '1', resto qualquer", "ABCDEFG1XYZW61352", true},
        {"byte 17 zero, código qualquer", "Quorimex 1.5abcde", true},
        {"identificação errada", "Quarimex 2.561352", false},
        {"código errado e byte 17 não zero", {'Q','u','o','r','i','m','e','x',' ','1','.','5','6','1','3','5','3','!'}, false},
        {"zeros", {}, false},
    };
    // The accepted rows show what may vary: the version digits, the leading name if byte 7 is '1',
    // and the code if byte 17 is zero. The all-zero row shows that a zero at byte 17 is not enough
    // by itself.
    for (const auto& c : casos)
        EXPECT_EQ(IdentificacaoValida(reinterpret_cast<const unsigned char*>(c.bytes), 18), c.valido) << c.nome;
    // The same text is accepted at 18 bytes, so it is the length alone that refuses it here.
    EXPECT_FALSE(IdentificacaoValida(reinterpret_cast<const unsigned char*>("Quorimex 1.561352"), 17));
}

TEST(Cenarios, NomesEMultiplicadores) {
    const char* nomes[] = {"Cenário Básico",     "Cenário Otimista",        "Cenário Mais Otimista", "Cenário Otimista Máximo",
                           "Cenário Pessimista", "Cenário Mais Pessimista", "Cenário Pessimista Máximo"};
    // Scenarios 1 to 3 step upwards and 4 to 6 step downwards, so scenario 4 is one step down, not
    // four up.
    const int m[] = {0, 1, 2, 3, -1, -2, -3};
    for (int s = 0; s < 7; ++s) {
        EXPECT_STREQ(g_szNomesCenarios[s], nomes[s]);
        EXPECT_EQ(MultiplicadorCenario(s), m[s]);
    }
}

TEST(TabelaPeriodos, CrescerMantemAsLinhas) {
    CTabelaPeriodos t;
    t.SetSize(17);
    // Column 119 is the last of a row, so growth that carried over only part of each row would
    // lose these marks.
    for (int i = 0; i < 17; ++i) t[i][119] = i + 1;
    t.SetSize(23);
    ASSERT_EQ(t.GetSize(), 23);
    for (int i = 0; i < 17; ++i) EXPECT_EQ(t[i][119], i + 1);
    for (int i = 17; i < 23; ++i)
        for (int a = 0; a < MAX_ANOS; ++a) EXPECT_EQ(t[i][a], 0.0);
    t.RemoveAll();
    EXPECT_EQ(t.GetSize(), 0);
}

} // namespace

namespace {

TEST(EstudoNovo, TemORegistroPadraoComAsMargensDaAplicacaoESalvaSoOCabecalho) {
    // The callback is a static member shared by every document, so it is installed before
    // OnNewDocument and set back to null afterwards to keep these margins out of other tests.
    CQuorimexDoc::s_pfnMargensPagina = [] {
        MargensPagina m;
        m.nEsquerda = 1000;
        m.nSuperior = 1100;
        m.nDireita = 1200;
        m.nInferior = 1300;
        return m;
    };
    // A new study is saved at once.
    PastaTemporaria pasta;
    PromptsRoteirizados prompts;
    // The answers are queued before the document is created because OnNewDocument itself asks
    // whether to save and then for the file name.
    prompts.EsperarMensagem(IDP_PERGUNTA_SALVAR, IDYES).EsperarArquivo(pasta / "novo.qrx");
    CQuorimexDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    CQuorimexDoc::s_pfnMargensPagina = nullptr;
    // The size is that of the record alone: no list data follows it in a new study.
    EXPECT_EQ(LerBytes(pasta / "novo.qrx").size(), 13520u);
    ASSERT_NE(doc.m_pEstudo, nullptr);
    EXPECT_EQ(std::memcmp(doc.m_pEstudo, "Quorimex 1.561352\0", 18), 0);
    EXPECT_EQ(doc.m_pEstudo->nMargemEsquerda, 1000);
    EXPECT_EQ(doc.m_pEstudo->nMargemSuperior, 1100);
    EXPECT_EQ(doc.m_pEstudo->nMargemDireita, 1200);
    EXPECT_EQ(doc.m_pEstudo->nMargemInferior, 1300);
    EXPECT_FALSE(doc.m_bListasCarregadas);
    EXPECT_FALSE(doc.IsModified());
}

} // namespace
