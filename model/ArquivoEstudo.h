#pragma once
// The study file: the study record, then the records of the item lists and the mass
// balance, each raw, in a fixed block order; the counts are the study record's.
#include <cstdint>
#include <string>

class CQuorimexDoc;
struct RegistroEstudo;

// Writes the whole file: the record, then every list the document holds, in block order.
// A list that is not loaded is skipped. 1 on success, 0 on failure; a failure never
// touches the file that was there before.
int GravarArquivoEstudo(const std::string& caminho, const CQuorimexDoc* pDoc);

// Reads blocks 2-10 into the records the document has already allocated. 1 when every
// record was read, 0 otherwise.
int LerListasEstudo(const std::string& caminho, CQuorimexDoc* pDoc);

// Rewrites the first 13 520 bytes of an existing study file; every byte after them is
// copied as it stands, in bounded memory.
int GravarCabecalhoEstudo(const std::string& caminho, const RegistroEstudo& r);

// Counts no list may exceed (negative, or above the rows a list may hold).
bool ContagensValidas(const RegistroEstudo& r);
// Bytes the file must hold for its counts.
std::uint64_t TamanhoArquivoEstudo(const RegistroEstudo& r);
