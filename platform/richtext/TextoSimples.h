#pragma once
// Plain text in and out of the rich-text control: the bytes' encoding is the caller's choice,
// and a text is written back in the encoding it was read in.
#include <QString>

#include <string>
#include <string_view>

enum class CodificacaoTexto { Utf8, Cp1252, Cp850 };

// UTF-8 when the bytes are valid UTF-8 (a byte-order mark included), else Windows-1252.
CodificacaoTexto DetectarCodificacao(std::string_view bytes);
QString DecodificarTexto(std::string_view bytes, CodificacaoTexto cod);
// Characters the encoding cannot hold become '?'.
std::string CodificarTexto(const QString& texto, CodificacaoTexto cod);
