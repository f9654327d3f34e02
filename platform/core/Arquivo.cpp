/*
 * Wraps a POSIX file descriptor, held in m_hFile, and turns system errors into CFileException.
 * Open reports failure through its result and pError, while the other operations throw, apart from
 * Abort, which drops errors. Reads, writes and Seek share the descriptor's file position.
 * m_bCloseOnDelete says whether the destructor closes the descriptor; Open and Duplicate set it.
 */
#include "platform/core/Arquivo.h"

#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

// Several system errors share one cause, and an unlisted one becomes genericException; the
// throwing helpers keep the original number beside the cause.
int CFileException::OsErrorToException(long lOsError) {
    switch (lOsError) {
    case 0: return none;
    case ENOENT: return fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return badPath;
    case EMFILE:
    case ENFILE: return tooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR: return accessDenied;
    case EBADF:
    case EINVAL: return invalidFile;
    case EBUSY:
    case ETXTBSY: return sharingViolation;
    case ENOLCK: return lockViolation;
    case EAGAIN: return lockViolation;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return diskFull;
    case ESPIPE: return badSeek;
    case EIO: return hardIO;
    default: return genericException;
    }
}

void CFileException::ThrowOsError(long lOsError, const std::string& strFileName) {
    throw CFileException(OsErrorToException(lOsError), lOsError, strFileName);
}

void CFileException::Throw(int cause, long lOsError, const std::string& strFileName) {
    throw CFileException(cause, lOsError, strFileName);
}

CFile::~CFile() {
    // Abort is used because it does not throw, which a destructor must not do.
    if (m_hFile != hFileNull && m_bCloseOnDelete) Abort();
}

bool CFile::Open(const std::string& strFileName, unsigned nOpenFlags, CFileException* pError) {
    // Opening again drops the earlier descriptor without reporting an error from closing it.
    if (m_hFile != hFileNull) Abort();
    m_strFileName = strFileName;
    int flags = O_CLOEXEC;
    switch (nOpenFlags & 3u) {
    case modeWrite: flags |= O_WRONLY; break;
    case modeReadWrite: flags |= O_RDWR; break;
    default: flags |= O_RDONLY; break;
    }
    // modeCreate alone empties an existing file; with modeNoTruncate its contents stay. Without
    // modeCreate a missing file fails with fileNotFound, and modeNoTruncate has no effect.
    if (nOpenFlags & modeCreate) flags |= O_CREAT | ((nOpenFlags & modeNoTruncate) ? 0 : O_TRUNC);
    const int fd = ::open(strFileName.c_str(), flags, 0666);
    if (fd < 0) {
        // errno is saved at once, since later calls may change it.
        const int err = errno;
        if (pError) *pError = CFileException(CFileException::OsErrorToException(err), err, strFileName);
        return false;
    }
    m_hFile = fd;
    m_bCloseOnDelete = true;
    return true;
}

// One read may return less than asked, so 10 bytes may come as 4 and then 6. A result below nCount
// means the end of the file was reached; a call interrupted by a signal is repeated.
unsigned CFile::Read(void* lpBuf, unsigned nCount) {
    auto* p = static_cast<char*>(lpBuf);
    unsigned nLidos = 0;
    while (nLidos < nCount) {
        const ssize_t n = ::read(m_hFile, p + nLidos, nCount - nLidos);
        if (n < 0) {
            if (errno == EINTR) continue;
            CFileException::ThrowOsError(errno, m_strFileName);
        }
        if (n == 0) break;
        nLidos += static_cast<unsigned>(n);
    }
    return nLidos;
}

void CFile::Write(const void* lpBuf, unsigned nCount) {
    const auto* p = static_cast<const char*>(lpBuf);
    unsigned nFeitos = 0;
    while (nFeitos < nCount) {
        const ssize_t n = ::write(m_hFile, p + nFeitos, nCount - nFeitos);
        if (n < 0) {
            if (errno == EINTR) continue;
            CFileException::ThrowOsError(errno, m_strFileName);
        }
        // A write that makes no progress would repeat forever, so it is reported as a full disk.
        if (n == 0) CFileException::Throw(CFileException::diskFull, ENOSPC, m_strFileName);
        nFeitos += static_cast<unsigned>(n);
    }
}

std::uint64_t CFile::Seek(std::int64_t lOff, unsigned nFrom) {
    // Any origin other than current or end counts from the start of the file.
    const int whence = nFrom == current ? SEEK_CUR : nFrom == end ? SEEK_END : SEEK_SET;
    const off_t r = ::lseek(m_hFile, static_cast<off_t>(lOff), whence);
    if (r < 0) CFileException::Throw(CFileException::badSeek, errno, m_strFileName);
    return static_cast<std::uint64_t>(r);
}

std::uint64_t CFile::GetPosition() const {
    const off_t r = ::lseek(m_hFile, 0, SEEK_CUR);
    if (r < 0) CFileException::ThrowOsError(errno, m_strFileName);
    return static_cast<std::uint64_t>(r);
}

std::uint64_t CFile::GetLength() const {
    // fstat gives the size without moving the file position.
    struct stat st;
    if (::fstat(m_hFile, &st) != 0) CFileException::ThrowOsError(errno, m_strFileName);
    return static_cast<std::uint64_t>(st.st_size);
}

void CFile::SetLength(std::uint64_t dwNewLen) {
    // off_t is signed, so a larger value would turn negative in the cast. Growing the file fills
    // it with zeros, and the position stays where it was.
    if (dwNewLen > static_cast<std::uint64_t>(std::numeric_limits<off_t>::max()))
        CFileException::Throw(CFileException::invalidFile, EINVAL, m_strFileName);
    if (::ftruncate(m_hFile, static_cast<off_t>(dwNewLen)) != 0) CFileException::ThrowOsError(errno, m_strFileName);
}

void CFile::Flush() {
    // fsync gives EINVAL for descriptors that cannot be synchronised, such as pipes; that is not
    // treated as an error.
    if (m_hFile != hFileNull && ::fsync(m_hFile) != 0 && errno != EINVAL)
        CFileException::ThrowOsError(errno, m_strFileName);
}

void CFile::Close() {
    if (m_hFile == hFileNull) return;
    // The object is marked closed before the call, so if close fails and this throws, the
    // destructor does not close the same number again, which might by then belong to another file.
    const int fd = m_hFile;
    m_hFile = hFileNull;
    m_bCloseOnDelete = false;
    if (::close(fd) != 0 && errno != EINTR) CFileException::ThrowOsError(errno, m_strFileName);
}

void CFile::Abort() {
    if (m_hFile != hFileNull) ::close(m_hFile);
    m_hFile = hFileNull;
    m_bCloseOnDelete = false;
}

// The copy has its own descriptor but shares the file position, so a Seek through one moves the
// other. The caller owns the returned object.
CFile* CFile::Duplicate() const {
    const int fd = ::fcntl(m_hFile, F_DUPFD_CLOEXEC, 0);
    if (fd < 0) CFileException::ThrowOsError(errno, m_strFileName);
    auto* p = new CFile;
    p->m_hFile = fd;
    p->m_bCloseOnDelete = true;
    p->m_strFileName = m_strFileName;
    return p;
}

void CFile::Travar(std::uint64_t dwPos, std::uint64_t dwCount, short tipo) {
    const auto nMax = static_cast<std::uint64_t>(std::numeric_limits<off_t>::max());
    // Subtracting avoids an overflow in dwPos + dwCount: were the limit 100, position 90 with
    // count 20 would fail as 20 > 10. A count of 0 locks up to the end of the file, however far it
    // grows.
    if (dwPos > nMax || dwCount > nMax - dwPos) CFileException::Throw(CFileException::invalidFile, EINVAL, m_strFileName);
    struct flock fl{};
    fl.l_type = tipo;
    fl.l_whence = SEEK_SET;
    fl.l_start = static_cast<off_t>(dwPos);
    fl.l_len = static_cast<off_t>(dwCount);
    // F_SETLK does not wait, so a conflicting lock fails at once. These locks belong to the
    // process, and closing any of its descriptors for the file, a duplicate included, releases
    // them.
    if (::fcntl(m_hFile, F_SETLK, &fl) != 0) CFileException::Throw(CFileException::lockViolation, errno, m_strFileName);
}

void CFile::LockRange(std::uint64_t dwPos, std::uint64_t dwCount) {
    // A read-only descriptor can only hold a shared lock.
    const int modo = ::fcntl(m_hFile, F_GETFL);
    // If the mode cannot be read, a write lock is tried and Travar reports the failure.
    Travar(dwPos, dwCount, modo >= 0 && (modo & O_ACCMODE) == O_RDONLY ? F_RDLCK : F_WRLCK);
}
void CFile::UnlockRange(std::uint64_t dwPos, std::uint64_t dwCount) { Travar(dwPos, dwCount, F_UNLCK); }
