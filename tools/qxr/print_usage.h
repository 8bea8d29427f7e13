#pragma once

// The help of "qxr print", shown by qxr ("qxr print --help") and by the
// print program it hands the command over to (a wrong command line).

namespace qxr {

inline constexpr char kPrintUsage[] =
    "Usage : qxr print ARCHIVE [--pdf FICHIER] [--point X,Y]\n\n"
    "Imprime le rapport de l'archive ARCHIVE (.QXR) comme le fait QXBêta : l'en-tête\n"
    "de chaque page avec le numéro et l'identité, le texte, les codes produit et la\n"
    "page de l'image. Le numéro vient du nom de l'archive, tout le reste du texte du\n"
    "rapport ; rien n'est relevé sur la machine qui imprime.\n\n"
    "Sans --pdf, l'imprimante est choisie dans la boîte d'impression.\n"
    "  --pdf FICHIER   écrit le rapport dans le fichier PDF FICHIER, sans boîte de\n"
    "                  dialogue ni affichage (jamais dans l'archive elle-même)\n"
    "  --point X,Y     dessine la flèche au point X,Y de l'image (en pixels de\n"
    "                  l'image) ; sans lui, l'image est imprimée sans flèche\n\n"
    "Quand rien n'est imprimé (impression annulée, pas d'affichage pour la boîte\n"
    "d'impression, imprimante ou fichier PDF inutilisable), le code de sortie est 73.\n";

} // namespace qxr
