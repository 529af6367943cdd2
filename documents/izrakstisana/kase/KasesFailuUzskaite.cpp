/*
 * Identifies a cash register file by the digest of its bytes and books it under a count kept in
 * O_KASES_FAILI. KasesFailaZime makes the mark, KasesFailaReizes counts its earlier bookings, and
 * KasesGramatotVienreiz decides from that count whether the clerk must be asked. The booking
 * itself is the caller's `gramatot`, which receives a function writing the O_KASES_FAILI row, so
 * that the row and the sales share one unit. After a conflict the count is taken again and
 * `gramatot` is called again, so it must leave nothing behind when it throws.
 */
#include "documents/izrakstisana/kase/KasesFailuUzskaite.h"
#include "common/data/Lietotajs.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/rakstitaji/RakstitajuPamats.h"
#include "documents/izrakstisana/kase/KasesImports.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include <QCryptographicHash>
#include <QDateTime>
#include <QElapsedTimer>
#include <QLocale>

KasesFails KasesFailaZime(const QString& fails, const QByteArray& baiti, const QString& pirmais,
                          const QString& pedejais) {
    // The size and digest cover all the bytes, while the receipt names serve only the messages and
    // the stored row, so they are trimmed and cut to 60 characters here.
    return {fails, baiti.size(), QCryptographicHash::hash(baiti, QCryptographicHash::Sha256).toHex(),
            pirmais.trimmed().left(60), pedejais.trimmed().left(60)};
}

std::pair<QString, QString> KasesPirmaUnPedejaRinda(const QByteArray& baiti) {
    QString pirma, pedeja;
    qsizetype s = 0;
    while (s < baiti.size()) {
        qsizetype e = baiti.indexOf('\n', s);
        // A last line without a newline ends at the end of the buffer; s then passes the size and
        // the loop stops.
        if (e < 0) e = baiti.size();
        // At most 60 bytes of a line are taken, before trimming, which also drops the CR of a CRLF
        // ending. "A\r\n\r\nB" gives {A, B}; a file of blank lines gives two empty strings.
        const QByteArray r = baiti.mid(s, std::min<qsizetype>(e - s, 60)).trimmed();
        if (!r.isEmpty()) {
            if (pirma.isEmpty()) pirma = QString::fromLatin1(r);
            pedeja = QString::fromLatin1(r);
        }
        s = e + 1;
    }
    return {pirma, pedeja};
}

int KasesFailaReizes(db::Connection& c, int nodala, int veids, const KasesFails& f) {
    return db::scalar<int>(c,
                           QStringLiteral("SELECT COUNT(*) FROM O_KASES_FAILI WHERE ISNODALA = :N AND "
                                          "KASES_VEIDS = :V AND DIGESTS = :D"),
                           {{"N", nodala}, {"V", veids}, {"D", QString::fromLatin1(f.digests)}}, 0);
}

namespace {

// "dd.MM.yyyy hh:mm, pavadzīmē NR (USER)" of the file's last booking
QString pedejaisGramatojums(db::Connection& c, int nodala, int veids, const KasesFails& f) {
    // The highest REIZE is the latest booking. The LEFT JOIN keeps its row even when the waybill
    // no longer exists; the number is then blank in the message.
    db::Query q(c, QStringLiteral("SELECT FIRST 1 K.IEVDAT, P.NR_PAVADZ, K.IEVKODS FROM O_KASES_FAILI K LEFT "
                                  "JOIN O_PAVOUT P ON P.ISN = K.ISPAVOUT WHERE K.ISNODALA = :N AND "
                                  "K.KASES_VEIDS = :V AND K.DIGESTS = :D ORDER BY K.REIZE DESC"));
    q.setParams({{"N", nodala}, {"V", veids}, {"D", QString::fromLatin1(f.digests)}});
    q.open();
    if (q.eof()) return {};
    // One arg() call with three strings fills the places in a single pass, so a percent sign
    // inside a waybill number is not taken for a placeholder.
    return QStringLiteral("%1, pavadzīmē %2 (%3)")
        .arg(q.field(0).asDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm")),
             q.field(1).asString().trimmed(), q.field(2).asString().trimmed());
}

QString failaApraksts(const KasesFails& f) {
    QString t = QStringLiteral("Fails %1 (%2 baiti").arg(f.fails).arg(f.izmers);
    if (!f.pirmais.isEmpty())
        t += f.pirmais == f.pedejais ? QStringLiteral(", ieraksts \"%1\"").arg(f.pirmais)
                                     : QStringLiteral(", no \"%1\" līdz \"%2\"").arg(f.pirmais, f.pedejais);
    return t + u')';
}

// Opens and commits nothing itself: the row stands or falls with the unit in which `gramatot`
// calls it.
void zimet(db::Connection& c, int nodala, int veids, const KasesFails& f, int reize, qint64 pavadzime,
           const QString& lietotajs) {
    db::Query q(c,
                QStringLiteral("INSERT INTO O_KASES_FAILI (ISNODALA, KASES_VEIDS, DIGESTS, REIZE, FAILS, "
                               "IZMERS, PIRMAIS_CEKS, PEDEJAIS_CEKS, ISPAVOUT, IEVDAT, IEVKODS) VALUES (:N, "
                               ":V, :D, :R, :F, :I, :P1, :P2, :PZ, :T, :U)"));
    // Texts are cut and the size is capped before storing; a file of 3000000000 bytes is recorded
    // as 2147483647.
    q.setParams({{"N", nodala},
                 {"V", veids},
                 {"D", QString::fromLatin1(f.digests)},
                 {"R", reize},
                 {"F", f.fails.left(120)},
                 {"I", int(std::min<qint64>(f.izmers, 2147483647))},
                 {"P1", f.pirmais},
                 {"P2", f.pedejais},
                 {"PZ", pavadzime},
                 {"T", core::now()},
                 {"U", lietotajs.left(80)}});
    q.exec();
}

} // namespace

bool KasesGramatotVienreiz(db::Connection& c, qint64 pavadzime, int veids, const KasesFails& f,
                           const KasesVide& v,
                           const std::function<void(const std::function<void()>& zimet)>& gramatot) {
    // a booking adds the register's sales to the waybill: refused before the clerk is asked anything
    PrasitTiesibas(v.lietotajs, RakstitajaVeids::Izrakstisana, Darbiba::Jauns);
    const int nodala = db::scalar<int>(c, QStringLiteral("SELECT ISNODALA FROM O_PAVOUT WHERE ISN = :P"),
                                       {{"P", pavadzime}}, 0);
    QElapsedTimer laiks;
    laiks.start();
    int jautats = 0; // the bookings the clerk has allowed to repeat
    for (int konflikti = 1;; ++konflikti) {
        // Counted anew in each round, since another workstation may have committed the same file
        // during the pause.
        const int reizes = KasesFailaReizes(c, nodala, veids, f);
        // With one earlier booking, 1 > 0 asks; a Yes sets jautats to 1, so a repeat after a
        // conflict does not ask again. If the count has meanwhile grown to 2, the earlier Yes no
        // longer covers it and the question returns.
        if (reizes > jautats) {
            const QString kad = pedejaisGramatojums(c, nodala, veids, f);
            const QString jautajums =
                failaApraksts(f) +
                QStringLiteral(" šai kasei jau ir iegrāmatots %1%2.\nVai tiešām grāmatot to vēlreiz? Tad "
                               "pārdošanas būs iegrāmatotas divreiz.")
                    .arg(kad, reizes > 1 ? QStringLiteral(" (kopā %1 reizes)").arg(reizes) : QString());
            if (!v.jautat || !v.jautat(jautajums)) {
                if (v.zina)
                    v.zina(failaApraksts(f) +
                           QStringLiteral(" jau ir iegrāmatots %1; atkārtoti tas nav iegrāmatots.").arg(kad));
                return false;
            }
            jautats = reizes;
        }
        try {
            // The new row gets the number after the count just read, so two workstations that both
            // counted 0 both try to write 1.
            gramatot([&] { zimet(c, nodala, veids, f, reizes + 1, pavadzime, v.lietotajs.LietotajaVards); });
            return true;
        } catch (const rakstitaji::Konflikts&) {
            // After a minute the conflict goes to the caller. The clock started before the first
            // question, so the clerk's thinking time is included.
            if (laiks.elapsed() > 60000) throw;
        } catch (const db::Error& e) {
            // another workstation booking the same file holds or has written its row: undone, and
            // told again once it is committed
            if ((!e.isLockConflict() && !e.isDuplicateKey()) || laiks.elapsed() > 60000) throw;
        }
        rakstitaji::KonfliktaPauze(konflikti);
    }
}
