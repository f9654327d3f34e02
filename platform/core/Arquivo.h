#pragma once
// A disk file with the operations the program's file classes build on, and the exceptions
// its failures raise. POSIX underneath; the share flags are accepted and not enforced
// (no such locking exists between programs here).
#include <cstdint>
#include <exception>
#include <string>

class CFileException : public std::exception {
public:
    enum Causa {
        none,
        genericException,
        fileNotFound,
        badPath,
        tooManyOpenFiles,
        accessDenied,
        invalidFile,
        removeCurrentDir,
        directoryFull,
        badSeek,
        hardIO,
        sharingViolation,
        lockViolation,
        diskFull,
        endOfFile,
    };

    explicit CFileException(int cause = none, long lOsError = -1, std::string strFileName = {})
        : m_cause(cause), m_lOsError(lOsError), m_strFileName(std::move(strFileName)) {}

    // The cause that an operating-system error number stands for.
    static int OsErrorToException(long lOsError);
    [[noreturn]] static void ThrowOsError(long lOsError, const std::string& strFileName = {});
    [[noreturn]] static void Throw(int cause, long lOsError = -1, const std::string& strFileName = {});
    const char* what() const noexcept override { return "CFileException"; }

    int m_cause;
    long m_lOsError;
    std::string m_strFileName;
};

// An operation the object does not offer.
class CNotSupportedException : public std::exception {
public:
    const char* what() const noexcept override { return "CNotSupportedException"; }
};

class CFile {
public:
    enum OpenFlags : unsigned {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareCompat = 0x0000,
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeNoInherit = 0x0080,
        modeCreate = 0x1000,
        modeNoTruncate = 0x2000,
        typeText = 0x4000,
        typeBinary = 0x8000,
    };
    enum SeekPosition { begin = 0, current = 1, end = 2 };
    static constexpr int hFileNull = -1;

    CFile() = default;
    virtual ~CFile(); // closes an open file, swallowing errors
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    // False with *pError filled (cause, errno, path) when the file does not open.
    virtual bool Open(const std::string& strFileName, unsigned nOpenFlags, CFileException* pError = nullptr);
    // Throw CFileException on failure.
    virtual unsigned Read(void* lpBuf, unsigned nCount);
    virtual void Write(const void* lpBuf, unsigned nCount);
    virtual std::uint64_t Seek(std::int64_t lOff, unsigned nFrom);
    virtual std::uint64_t GetPosition() const;
    virtual std::uint64_t GetLength() const;
    virtual void SetLength(std::uint64_t dwNewLen);
    virtual void Flush();
    virtual void Close();
    // Close without throwing.
    virtual void Abort();
    // A second object on the same open file (its own descriptor, shared position).
    virtual CFile* Duplicate() const;
    virtual void LockRange(std::uint64_t dwPos, std::uint64_t dwCount);
    virtual void UnlockRange(std::uint64_t dwPos, std::uint64_t dwCount);

    const std::string& GetFilePath() const { return m_strFileName; }
    bool EstaAberto() const { return m_hFile != hFileNull; }

protected:
    int m_hFile = hFileNull;
    bool m_bCloseOnDelete = false;
    std::string m_strFileName;

private:
    void Travar(std::uint64_t dwPos, std::uint64_t dwCount, short tipo);
};
