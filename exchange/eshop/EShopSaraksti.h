#pragma once
#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>

struct Lietotajs;

namespace db {
class Connection;
}
namespace ui {
struct IProgress;
}

// One list file of the lists job: its name, the process-list text that closes it (empty for a goods
// file closed before the goods list ends) and its lines. A list that is not made (promotions without
// a department) comes with an empty name and its reason as the closing text.
struct SarakstaFails {
    QString vards;
    QString pec;
    QStringList rindas;
};

// What the lists read of the window.
struct SarakstuIestatijumi {
    bool utf8 = false;
    // "Jaunās vai labot.": only goods edited on or after the day of `kopsPedejas`; every one while no
    // run before is kept (the zero date or 01.01.1900)
    bool tikaiMainitas = false;
    QDateTime kopsPedejas;
    bool atteli = false;          // the pictures of the goods are sent too
    QString akcijuNodalas;        // the promotion departments, "12,15,"
    QDate sodien;                 // promotions that end before it are not sent
    int precesFaila = 50000;      // the goods item that opens a new numbered goods file
    int atvienotIk = 2000;        // the FTP connection is dropped at every so many goods
    int bloks = 1000;             // goods read per statement
};

// Where the lists go while they are built.
struct SarakstuSaites {
    std::function<QDateTime()> tagad;                   // the stamp of each file's root line
    std::function<void(const QString&)> statuss;        // "Mašīnas 3/25"
    std::function<void(const QString&)> sakums;         // a list begins: its process-list line
    std::function<void(SarakstaFails&)> fails;          // a file is ready to be saved and sent
    std::function<void(const QString& prefikss, const QByteArray& attels, const QString& atslega)> attels;
    std::function<void()> atvienot;
};

// The fourteen lists the shop reads (vehicles, extra groups, agents, goods groups, goods, clients,
// client groups, structural units, group and goods prices, promotions, waybill history), in this
// order and byte for byte as the shop reads them, all read in one read-only transaction. Each file
// is handed on as soon as it is built, so an error in a later list leaves the earlier ones sent; the
// goods are read in blocks and at most one goods file is held. `gaita` may stop the run between rows
// (core::Cancelled).
void SarakstuFaili(db::Connection& c, const SarakstuIestatijumi& i, const SarakstuSaites& s, ui::IProgress& gaita);

// The shop never gets a plain password: a plain PIN code of an e-shop buyer is turned into the
// shop's hash:salt form and stored so, in one save, before the client list is read. The number of
// clients converted.
int ParolesUzHash(db::Connection& c, const Lietotajs& l);

// The Latvian description as the shop reads it in UTF-8: text held as the bytes of a UTF-8 text is
// read back into its letters; any other text stays as it is.
QString AtkodetUtf8(const QString& teksts);
