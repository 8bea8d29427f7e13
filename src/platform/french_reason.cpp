// The system's reasons in French, for the errno values that both C libraries
// (glibc and Windows' CRT) give.
#include "platform/file_problem.h"

#include <cerrno>
#include <cstring>

namespace qx::platform {

std::string FrenchReason(int errnoValue)
{
    switch (errnoValue) {
    case ENOENT: return "fichier ou dossier introuvable";
    case EACCES:
    case EPERM: return "permission refusée";
    case ENOTDIR: return "un élément du chemin n'est pas un dossier";
    case EISDIR: return "c'est un dossier, pas un fichier";
    case ENAMETOOLONG: return "nom de fichier trop long";
    case ELOOP: return "trop de liens symboliques";
    case ENOSPC: return "plus de place sur le volume";
#ifdef EDQUOT
    case EDQUOT: return "quota de disque dépassé";
#endif
    case EROFS: return "volume en lecture seule";
    case EIO: return "erreur d'entrée-sortie";
    case EMFILE:
    case ENFILE: return "trop de fichiers ouverts";
    case ENOMEM: return "mémoire insuffisante";
    case EEXIST: return "le fichier existe déjà";
    case ETXTBSY:
    case EBUSY: return "fichier occupé";
    case EFBIG: return "fichier trop grand";
    case ENXIO:
    case ENODEV: return "périphérique absent ou sans lecteur";
    case EPIPE: return "tube fermé par le lecteur";
    case EBADF: return "descripteur de fichier invalide (sortie fermée ?)";
    default: return std::strerror(errnoValue);
    }
}

} // namespace qx::platform
