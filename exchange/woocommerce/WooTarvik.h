#pragma once
// The tyre and rim export: each goods item the shop does not know yet as a draft product with its
// price, season category, picture and the shop's fixed tyre and rim attributes.
#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

struct Lietotajs;
namespace db {
class Connection;
}

struct WooTarvikPrece {
    int isn = 0;
    QString nosaukums, artikuls, kategorija, webSale;
    double cena = 0, cena10 = 0;
    QDate saleLidz;
    QStringList atributi; // the twenty values, in the order they are sent
    bool disks() const { return atributi.value(1) == QLatin1String("Disks"); }
    std::optional<QByteArray> bilde;
};

// The goods without a reference in the shop's column, of groups with a parent (the season), for the
// web; `cenasNr` picks PARDCENA1 … PARDCENA16. They go into the shop as the exchange's run: its right is
// asked before anything is sent.
std::vector<WooTarvikPrece> WooTarvikPreces(db::Connection& c, const Lietotajs& l, int veikals, int cenasNr,
                                            const QList<int>& piegadataji, const QList<int>& papildgrupas);
// "Low" up to the low limit, "High" above the high one, else "Mid": the margin as an amount.
QString WooMarzasKlase(double marza, int zema, int augsta);
// The product body: the first shop gets twenty attributes, the second thirteen; `attels` the picture's
// web address (none: empty), `klase` the margin class (none: empty). The category must be digits.
QByteArray WooTarvikKermenis(const WooTarvikPrece& p, int veikals, const QString& attels, const QDate& sodien,
                             const QString& klase);
