#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

class QWidget;
class QRect;
namespace db {
class Connection;
}

// The goods card layout text (N_ISI2.N_KLPRECVIEW): "|PAGE:tabDati=ON:tabUserView=OFF:…" and then
// "|NAME:Height=h:Width=w:Left=l:Top=t|" per control placed on the user view page.

// The card's pages in the order of their flags.
extern const QStringList KartesLapas;
// The pages searched for a placed control, in order.
extern const QStringList KartesMeklesanasLapas;

// Whether the layout shows a page: the user view page only with ":tabUserView=ON", every other page
// unless its flag is "OFF". The flags are found anywhere in the text.
bool KartesLapaRedzama(const QString& skats, const QString& lapa);

// One control record; a value that is not an integer is left out (that property stays as it was).
struct KartesElementaVieta {
    QString vards;
    std::optional<int> augstums, platums, kreisi, augsa;
};
// The records in the text's order; the page section is not one of them.
std::vector<KartesElementaVieta> KartesSkataElementi(const QString& skats);

// Applies the layout to the card's pages: the user view's controls go back to the built-in data page,
// then each listed control found on a searched page (group boxes included) moves onto the user view
// page at its position and size. `lapa` gives a page by its name (null when the card has none).
void PielietotKartesSkatu(const QString& skats, QWidget* lietotajaSkats, QWidget* datuLapa,
                          const std::function<QWidget*(const QString&)>& lapa);

// The layout text of the designer: the page section from the flags (a page missing from `lapas` is
// ON), then one record per placed control. Any placed control turns the user view page on.
QString KartesSkatsTeksts(const std::function<bool(const QString& lapa)>& redzama,
                          const std::vector<std::pair<QString, QRect>>& elementi);
// Stores the layout for every workstation.
void SaglabatKartesSkatu(db::Connection& c, const QString& skats);
