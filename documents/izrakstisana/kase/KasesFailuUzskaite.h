#pragma once
#include <QByteArray>
#include <QString>
#include <functional>
#include <utility>

namespace db {
class Connection;
}
struct KasesVide;

// The register files booked into sales waybills (O_KASES_FAILI), so that the same file booked again
// does not double the day without the clerk's word. A file is the same when its content is: its
// SHA-256 digest, for the register (the department and its register kind).

struct KasesFails {
    QString fails; // the file's name, without its folder
    qint64 izmers = 0;
    QByteArray digests;        // hex
    QString pirmais, pedejais; // the first and last receipt (or record) as the file names them
};
// The mark of a file's bytes; several files of one run are one mark of their bytes together.
KasesFails KasesFailaZime(const QString& fails, const QByteArray& baiti, const QString& pirmais = {},
                          const QString& pedejais = {});
// The first and last non-empty line of a text file, as its receipts where the format has none.
std::pair<QString, QString> KasesPirmaUnPedejaRinda(const QByteArray& baiti);

// How many times the register's file was booked.
int KasesFailaReizes(db::Connection& c, int nodala, int veids, const KasesFails& f);

// Books the file once: when the register's file was booked before, the clerk is asked through
// `v.jautat`, and without a Yes (or a question to ask) nothing is booked and `v.zina` says so.
// `gramatot` books the run and calls the `zimet` it is given first inside its unit, which records
// the file there: while another workstation books the same file, the unit is undone and, once that
// one has committed, the clerk is asked as above. False when nothing was booked. Refused
// (TiesibuAtteikums) before anything when `v.lietotajs` may not add sales lines.
bool KasesGramatotVienreiz(db::Connection& c, qint64 pavadzime, int veids, const KasesFails& f,
                           const KasesVide& v,
                           const std::function<void(const std::function<void()>& zimet)>& gramatot);
