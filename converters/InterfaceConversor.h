/* The interface between the program and its converter modules (shared libraries named
 * "MSWD6_32.WPC", "WRITE32.WPC", ... in the program's folder). Plain C, so that a module
 * can be written in any language; the program looks the four entry points up by name.
 *
 * Buffers: every "block" is a plain byte buffer owned by the caller and valid for the
 * duration of the call. Paths are passed whole as NUL-terminated UTF-8 (the file
 * system's own bytes): no length limit and no code-page conversion.
 *
 * Reading (foreign format to RTF): the module's ForeignToRtf32 puts up to
 * QRX_CONVERSOR_TAMANHO_BUFFER bytes of RTF at a time into the shared buffer and calls
 * the output function with their count. Writing (RTF to foreign format): RtfToForeign32
 * calls the input function, which fills the shared buffer with the next chunk of RTF and
 * answers its length (0 = end of input). A callback answering anything other than its
 * "go on" value means the module must stop at once and return that value (or any
 * non-zero result). The callbacks are called on the thread that called the entry point,
 * during that call. */
#ifndef QRX_INTERFACE_CONVERSOR_H
#define QRX_INTERFACE_CONVERSOR_H

#ifdef __cplusplus
extern "C" {
#endif

/* Size of the shared buffer: no chunk is ever larger. */
#define QRX_CONVERSOR_TAMANHO_BUFFER 4096

/* Results. */
#define QRX_CONVERSOR_OK 0                /* entry points: success; output function: go on */
#define QRX_CONVERSOR_SEM_BUFFER_SAIDA (-9)   /* output function: the shared buffer is gone */
#define QRX_CONVERSOR_SEM_BUFFER_ENTRADA (-8) /* input function: the shared buffer is gone */
#define QRX_CONVERSOR_ABANDONADO (-10)    /* either callback: the program abandoned the
                                             conversion; return at once */
#define QRX_CONVERSOR_ERRO (-1)           /* a module's generic failure (any non-zero is one) */
#define QRX_CONVERSOR_RECONHECIDO 1       /* IsFormatCorrect32: the module reads this file */

/* Size of the class-name block handed to IsFormatCorrect32. */
#define QRX_CONVERSOR_TAMANHO_CLASSE 256

/* Output function (reading). nBytes: RTF bytes now at the start of the shared buffer
 * (0 is allowed and only reports progress); nPercentual: 0-100. Answers 0 to go on. */
typedef int (*QrxFuncaoSaida)(int nBytes, int nPercentual);

/* Input function (writing). Both arguments are unused (pass 0). Answers the number of
 * RTF bytes now at the start of the shared buffer, 0 at the end of input, negative to
 * stop. */
typedef int (*QrxFuncaoEntrada)(int nReservado1, int nReservado2);

/* Called once after loading. hJanelaPrincipal may be null; pszNomeAplicacao is the
 * program's name in upper case. The result is ignored. */
typedef int (*QrxInitConverter32)(void* hJanelaPrincipal, const char* pszNomeAplicacao);

/* pBlocoArquivo: the path (UTF-8, NUL-terminated); pBlocoClasse: a zero-filled
 * QRX_CONVERSOR_TAMANHO_CLASSE-byte block the module may fill with its class name.
 * Answers QRX_CONVERSOR_RECONHECIDO when the module reads the file, anything else when
 * not. */
typedef int (*QrxIsFormatCorrect32)(char* pBlocoArquivo, char* pBlocoClasse);

/* Reads the file at pBlocoArquivo and delivers it as RTF through pfnSaida, chunk by
 * chunk in pBuffer (QRX_CONVERSOR_TAMANHO_BUFFER bytes). pArmazenamento is always null;
 * pBlocoDescricao and pBlocoSubconjunto hold empty strings. 0 = success. */
typedef int (*QrxForeignToRtf32)(char* pBlocoArquivo, void* pArmazenamento, char* pBuffer,
                                 char* pBlocoDescricao, char* pBlocoSubconjunto,
                                 QrxFuncaoSaida pfnSaida);

/* Writes the file at pBlocoArquivo from the RTF that pfnEntrada puts into pBuffer.
 * pArmazenamento is always null; pBlocoClasse holds an empty string. 0 = success. */
typedef int (*QrxRtfToForeign32)(char* pBlocoArquivo, void* pArmazenamento, char* pBuffer,
                                 char* pBlocoClasse, QrxFuncaoEntrada pfnEntrada);

/* Marks a module's entry points (modules are built with hidden symbols). */
#ifdef __cplusplus
#define QRX_EXPORTAR_CONVERSOR extern "C" __attribute__((visibility("default")))
#else
#define QRX_EXPORTAR_CONVERSOR __attribute__((visibility("default")))
#endif

/* Exported entry points' names. */
#define QRX_NOME_INIT_CONVERTER "InitConverter32"
#define QRX_NOME_IS_FORMAT_CORRECT "IsFormatCorrect32"
#define QRX_NOME_FOREIGN_TO_RTF "ForeignToRtf32"
#define QRX_NOME_RTF_TO_FOREIGN "RtfToForeign32"

#ifdef __cplusplus
}
#endif

#endif
