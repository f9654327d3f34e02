#include "platform/core/rtf/Rtf.h"
#include "platform/core/rtf/TextoSimples.h"

#include <gtest/gtest.h>

namespace {

using namespace rtf;

Documento ler(std::string_view s, ResultadoLeitura esperado = ResultadoLeitura::Ok) {
    Documento d;
    std::string erro;
    EXPECT_EQ(LerRtf(s, d, erro), esperado) << s << "\n" << erro;
    return d;
}

std::string texto(const Paragrafo& p) {
    std::u16string s;
    for (const Trecho& t : p.trechos) s += t.texto;
    return Utf16ParaUtf8(s);
}

TEST(Rtf, TextoFontesEFormatosBasicos) {
    Documento d = ler(R"({\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss\fcharset0 Arial;}{\f1\froman\fprq2 Times New Roman;}})"
                      R"(\pard Ol\'e1 {\b negrito}\tab{\i\ul\f1\fs28 it\'e1lico}\par segundo})");
    ASSERT_EQ(d.paragrafos.size(), 2u);
    const auto& t = d.paragrafos[0].trechos;
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(Utf16ParaUtf8(t[0].texto), "Olá ");
    EXPECT_EQ(t[0].fc.strFace, "Arial");
    EXPECT_EQ(t[0].fc.nPitchFamilia, 0x20);
    EXPECT_TRUE(t[1].fc.bNegrito);
    EXPECT_EQ(t[2].texto, u"\t");
    EXPECT_EQ(t[3].fc.strFace, "Times New Roman");
    EXPECT_EQ(t[3].fc.nPitchFamilia, 0x12);
    EXPECT_TRUE(t[3].fc.bItalico && t[3].fc.bSublinhado && !t[3].fc.bNegrito);
    EXPECT_EQ(t[3].fc.nAltura, 280);
    EXPECT_EQ(texto(d.paragrafos[1]), "segundo");
}

TEST(Rtf, EscritaRelidaIgual) {
    Documento d;
    d.paragrafos.resize(2);
    FormatoCaracteres fc;
    fc.strFace = "Arial";
    fc.bNegrito = true;
    fc.nAltura = 280;
    d.paragrafos[0].trechos.push_back({fc, u"Avaliação {x} \\ €\t😀", -1});
    fc.bNegrito = false;
    fc.bItalico = true;
    d.paragrafos[1].trechos.push_back({fc, u"fim", -1});
    std::string rtf = EscreverRtf(d);
    Documento r = ler(rtf);
    ASSERT_EQ(r.paragrafos.size(), 2u);
    EXPECT_EQ(r.paragrafos[0].trechos[0].texto, d.paragrafos[0].trechos[0].texto);
    EXPECT_EQ(r.paragrafos[0].trechos[0].fc, d.paragrafos[0].trechos[0].fc);
    EXPECT_EQ(r.paragrafos[1].trechos[0].fc, d.paragrafos[1].trechos[0].fc);
    EXPECT_EQ(EscreverRtf(r), rtf);
}

} // namespace
