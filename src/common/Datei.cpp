#include "common/Datei.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr size_t pufferGroesse = 1 << 16;

bool ordnerSynchronisieren(const std::filesystem::path& datei)
{
    const std::filesystem::path ordner = datei.has_parent_path() ? datei.parent_path() : ".";
    const int fd = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool gut = ::fsync(fd) == 0;
    ::close(fd);
    return gut;
}

} // namespace

SichereDatei::SichereDatei(std::filesystem::path ziel, std::filesystem::path temporaer)
    : m_ziel(std::move(ziel)), m_temporaer(std::move(temporaer))
{
}

SichereDatei::~SichereDatei()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool SichereDatei::Oeffnen()
{
    m_fd = ::open(m_temporaer.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    m_fehlerfrei = m_fd >= 0;
    return m_fehlerfrei;
}

void SichereDatei::Schreiben(const std::string& bytes)
{
    if (!m_fehlerfrei)
        return;
    m_puffer += bytes;
    if (m_puffer.size() >= pufferGroesse)
        puffernLeeren();
}

bool SichereDatei::puffernLeeren()
{
    size_t geschrieben = 0;
    while (m_fehlerfrei && geschrieben < m_puffer.size()) {
        const ssize_t n = ::write(m_fd, m_puffer.data() + geschrieben, m_puffer.size() - geschrieben);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            m_fehlerfrei = false;
        else
            geschrieben += static_cast<size_t>(n);
    }
    m_puffer.clear();
    return m_fehlerfrei;
}

bool SichereDatei::Abschliessen()
{
    if (m_fd < 0)
        return false;
    puffernLeeren();
    if (m_fehlerfrei && ::fsync(m_fd) != 0)
        m_fehlerfrei = false;
    if (::close(m_fd) != 0)
        m_fehlerfrei = false;
    m_fd = -1;
    if (m_fehlerfrei && std::rename(m_temporaer.c_str(), m_ziel.c_str()) != 0)
        m_fehlerfrei = false;
    if (m_fehlerfrei)
        ordnerSynchronisieren(m_ziel);
    return m_fehlerfrei;
}

bool DateiErsetzen(const std::filesystem::path& ziel, const std::string& inhalt)
{
    std::filesystem::path temporaer = ziel;
    temporaer += ".tmp";
    SichereDatei datei(ziel, temporaer);
    if (!datei.Oeffnen())
        return false;
    datei.Schreiben(inhalt);
    if (datei.Abschliessen())
        return true;
    std::remove(temporaer.c_str());
    return false;
}
