/*
 * Writes customers, VAT groups, units and goods with their barcodes and deposit links into the
 * tables of a UVS point of sale, by SQL passed to UvsAvots. Records are looked up first and then
 * inserted, updated or left as they are, so the export can be repeated. The order of the stages
 * matters: a goods row takes its group from the VAT stage and its unit code from the table that
 * the unit stage refills. Errors of two kinds are told apart: those of a single record are
 * reported through kluda and the work goes on, the others are wrapped with the data source's name
 * and thrown.
 */
#include "common/data/Valodas.h"
#include "documents/izrakstisana/kase/KasesUvs.h"
#include "exchange/devices/IericuPreces.h"
#include "exchange/devices/PosEksporti.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"

#include <QRegularExpression>
#include <cmath>

namespace {

// Works on the result of PosLikme, not on the raw rate. 0, 5 and 12 have codes of their own and
// the rest share 1, so results of 21 and 9 both give 1. The VAT stage and the goods stage both use
// this code to find a group, so they must agree on it.
int uvsPvnKods(double likme) {
    switch (PosLikme(likme)) {
    case 0:
        return 0;
    case 5:
        return 4;
    case 12:
        return 2;
    default:
        return 1;
    }
}

QString uvsT(const char* atslega, const char* teksts) {
    return TranslateLine(QStringLiteral("TExpKaseSvari"), QLatin1String(atslega), QString::fromUtf8(teksts));
}

QString uvsE() {
    return TranslateLine(QStringLiteral("To_parpav"), QStringLiteral("CreateO_PAVADZSQL_M1"), QStringLiteral("Kļūda:\n"));
}

// core::Error carries its text as a QString; for other exceptions the bytes of what() are read in
// the local encoding.
QString uvsKluda(const std::exception& e) {
    if (const auto* k = dynamic_cast<const core::Error*>(&e)) return k->message();
    return QString::fromLocal8Bit(e.what());
}

// The first value of a look-up's first row as a whole number; 0 when there is none.
qint64 uvsPirmais(const std::vector<QVariantList>& r) {
    // NULL counts as 0 as well, which is what MAX returns for an empty table. Callers read 0 as
    // "not found", so a stored 0 cannot be told from a missing row.
    return r.empty() || r[0].isEmpty() || r[0][0].isNull() ? 0 : r[0][0].toLongLong();
}

} // namespace

// Gives the unit's name and its precision mark. Later checks override earlier ones: ("kg", "T",
// "F") gives "/kg" and 3, ("l", "T", "F") gives "l" and 2, ("kg", "T", "T") gives "gab." and 0.
// The unit stage and the goods stage both call this, and a goods row finds its unit because the
// pairs are the same.
std::pair<QString, int> UvsVieniba(const QString& vieniba, const QString& expSvari, const QString& gabalPrece) {
    int pazime = 0;
    if (expSvari == QLatin1String("T")) pazime = 3;
    if (vieniba.toUpper() == QLatin1String("L")) pazime = 2;
    QString nosaukums = vieniba.toUpper() == QLatin1String("KG") ? QStringLiteral("/kg") : vieniba;
    // Piece goods replace both the name and the mark, whatever unit they are kept in, so this
    // check has to stay last.
    if (gabalPrece == QLatin1String("T")) {
        nosaukums = QStringLiteral("gab.");
        pazime = 0;
    }
    return {nosaukums, pazime};
}

// The prefix is joined into the SQL text, as a table name cannot be a bound parameter, so its
// characters are limited. "[Kase].[dbo]." passes, a prefix with a space, quote or semicolon does
// not, and an empty one is accepted.
bool UvsPrefikssDerigs(const QString& prefikss) {
    static const QRegularExpression derigs(QStringLiteral("^[A-Za-z0-9_.\\[\\]]*$"));
    return derigs.match(prefikss).hasMatch();
}

// Returns the number of goods rows gone through, including those whose write was merely reported
// as failed. The caller's unit table is replaced along the way.
int SutitUvsPosJauno(db::Connection& c, UvsAvots& uvs, const PrecuSaraksts& s, const UvsJaunaisOpcijas& o,
                     MervienibuTabula& vienibas, const PosZina& kluda) {
    // Both prefixes are checked before any statement is built, even when customers are not
    // exported.
    if (!UvsPrefikssDerigs(o.datuPrefikss) || !UvsPrefikssDerigs(o.klientuPrefikss))
        throw core::Error(QStringLiteral("UVS POS tabulu prefikss nav derīgs"));
    const QString d = o.datuPrefikss, k = o.klientuPrefikss;
    // Builds the error but does not throw it; the catch blocks do that.
    const auto beigt = [&](const std::exception& e) {
        return core::Error(uvsT("ExpUVSPosNewM5", "Kaut kas nav korekti !!!\n") + QStringLiteral("DataSource=") +
                           o.avots + QStringLiteral("\nPaziņojums:\n") + uvsKluda(e));
    };
    QString teikums;
    // Remembers each statement before running it, so that rindai can show the one that failed. A
    // statement sent past this helper would leave an older text in the message.
    const auto vaicat = [&](const QString& sql, const QVariantList& p) {
        teikums = sql;
        return uvs.vaicat(sql, p);
    };
    // For errors that concern one record: reports the text and the last statement, then lets the
    // caller go on.
    const auto rindai = [&](const QString& sakums, const std::exception& e) {
        kluda(sakums + uvsE() + uvsKluda(e) + QStringLiteral("\nRinda=") + teikums);
    };
    try {
        if (o.klienti) {
            db::Query q(c, QStringLiteral("SELECT IDKODS, GNOS, ADRESE, REGNR FROM N_KLIENT WHERE PIRCEJS = 'T' AND "
                                          "IDKODS <> '' ORDER BY ISN"));
            for (q.open(); !q.eof(); q.next()) {
                // The order fits the UPDATE, where the customer's code comes last for the WHERE.
                // The INSERT starts with the code and therefore picks the values by index.
                const QVariantList v{q.field(1).asString(), q.field(2).asString(), q.field(3).asString(),
                                     q.field(0).asString()};
                // The key is a text, so a customer exists when any row comes back; uvsPirmais
                // would turn a code with letters into 0.
                if (vaicat(QStringLiteral("SELECT ImonesKodas FROM ") + k + QStringLiteral("Klientai WHERE ImonesKodas = ?"),
                           {q.field(0).asString()})
                        .empty())
                    vaicat(QStringLiteral("INSERT INTO ") + k +
                               QStringLiteral("Klientai (ImonesKodas, Pavadinimas, Adresas, PVMKodas) VALUES (?, ?, ?, ?)"),
                           {v[3], v[0], v[1], v[2]});
                else
                    vaicat(QStringLiteral("UPDATE ") + k +
                               QStringLiteral("Klientai SET Pavadinimas = ?, Adresas = ?, PVMKodas = ? WHERE ImonesKodas = ?"),
                           v);
            }
        }
    } catch (const core::Error& e) {
        // An error with a single customer ends the export, unlike in the VAT and unit stages
        // below.
        throw beigt(e);
    }

    // VAT groups: rates that share a code share the group of the first of them
    {
        std::vector<double> likmes;
        db::Query q(c, QStringLiteral("SELECT DISTINCT NODOKLIS FROM N_KLPREC WHERE NODOKLIS IS NOT NULL ORDER BY 1"));
        for (q.open(); !q.eof(); q.next())
            likmes.push_back(q.field(0).asDouble());
        for (double l : likmes) {
            // Rates come in rising order, so the lowest rate of a code names the group. If
            // PosLikme leaves 9 and 21 as they are, 9 creates "PVN likme 9" with code 1, and 21
            // finds that group and is skipped.
            const int kods = uvsPvnKods(l);
            try {
                if (uvsPirmais(vaicat(QStringLiteral("SELECT GrupesID FROM ") + d +
                                          QStringLiteral("Grupes WHERE GrupesMokesciai = ?"),
                                      {kods})) != 0)
                    continue;
                vaicat(QStringLiteral("INSERT INTO ") + d +
                           QStringLiteral("Grupes (GrupesKodas, GrupesPav, GrupesMokesciai, Aparatai) VALUES (?, ?, ?, ?)"),
                       {kods, QStringLiteral("PVN likme ") + core::shortestText(l, u'.'), kods, 0x1F});
            } catch (const core::Error& e) {
                // A rate that fails is reported and the next one follows.
                rindai(uvsT("ExpUVSPosNewM1", "Kļūda ievietojot nodokļu likmes") + u' ' + core::shortestText(l, u'.') +
                           u'\n',
                       e);
            }
        }
    }

    // units: the table is refilled from its first entry with the point of sale's codes
    {
        // Entries that the caller had in the table are dropped, as their codes may belong to
        // another device.
        vienibas = MervienibuTabula();
        struct Rinda {
            QString vieniba, gabala, svari;
        };
        std::vector<Rinda> rindas;
        // A missing flag counts as F. A unit comes once per combination of flags, so "kg" may give
        // both "/kg" and "gab.".
        db::Query q(c, QStringLiteral("SELECT DISTINCT MERVIENIBA, COALESCE(GABALPRECE, 'F'), COALESCE(EXPSVARI, 'F') "
                                      "FROM N_KLPREC WHERE MERVIENIBA <> '' ORDER BY 1, 2, 3"));
        for (q.open(); !q.eof(); q.next())
            rindas.push_back({q.field(0).asString(), q.field(1).asString(), q.field(2).asString()});
        // Advances only when a unit has been stored, so a failed one leaves no gap in the table.
        int ieraksts = 0;
        for (const Rinda& r : rindas) {
            const auto [nosaukums, pazime] = UvsVieniba(r.vieniba, r.svari, r.gabala);
            // Declared outside the try so that the message below can show how far the numbering
            // got.
            qint64 kods = 0;
            try {
                kods = uvsPirmais(vaicat(QStringLiteral("SELECT MatoKodas FROM ") + d +
                                             QStringLiteral("MatavimoVienetai WHERE MatoPavad = ? AND MatoTikslumas = ?"),
                                         {nosaukums, pazime}));
                if (kods == 0) {
                    // The code is chosen here, not by the database: after 7 comes 8, and an empty
                    // table gives NULL, read as 0, so the first code is 1.
                    kods = uvsPirmais(vaicat(QStringLiteral("SELECT MAX(MatoKodas) FROM ") + d +
                                                 QStringLiteral("MatavimoVienetai"),
                                             {})) +
                           1;
                    vaicat(QStringLiteral("INSERT INTO ") + d +
                               QStringLiteral("MatavimoVienetai (MatoKodas, MatoPavad, MatoTikslumas, Aparatai, Aktyvi) "
                                              "VALUES (?, ?, ?, ?, ?)"),
                           {kods, nosaukums, pazime, 0x1F, 1});
                }
            } catch (const core::Error& e) {
                rindai(uvsT("ExpUVSPosNewM2", "Kļūda ievietojot mērvienības :\n") + r.vieniba +
                           QStringLiteral(" MAX kods=") + QString::number(kods) + QStringLiteral(" ExpSvari=") + r.svari +
                           u'\n',
                       e);
                // Skips the entry, so a unit without a confirmed code does not get into the table.
                continue;
            }
            // The mark is stored as text, and the goods stage passes it as text too when it looks
            // the unit up.
            vienibas.Iestatit(ieraksts++, {nosaukums, QString::number(pazime), int(kods)});
        }
    }

    int skaits = 0;
    try {
        // The outer try covers the look-ups, the moving of barcodes and the deposit links, where
        // an error ends the export. The inner ones cover writing the goods row and inserting a
        // barcode, where an error is reported and the row goes on.
        for (const PrecuRinda& r : s.rindas) {
            const int prece = int(s.skaitlis(r, QStringLiteral("ISPRECE")));
            const qint64 grupa = uvsPirmais(vaicat(QStringLiteral("SELECT GrupesID FROM ") + d +
                                                       QStringLiteral("Grupes WHERE GrupesMokesciai = ?"),
                                                   {uvsPvnKods(s.skaitlis(r, QStringLiteral("NODOKLIS")))}));
            // The goods item's own number serves as PrekesKodas, so it alone decides between
            // UPDATE and INSERT.
            const bool ir = uvsPirmais(vaicat(QStringLiteral("SELECT PrekesKodas FROM ") + d +
                                                  QStringLiteral("Prekes WHERE PrekesKodas = ?"),
                                              {prece})) != 0;
            const QString inos = s.teksts(r, QStringLiteral("INOS"));
            const auto [vNos, vPaz] = UvsVieniba(s.teksts(r, QStringLiteral("MERVIENIBA")),
                                                 s.teksts(r, QStringLiteral("EXPSVARI")),
                                                 s.teksts(r, QStringLiteral("GABALPRECE")));
            // Stays null unless a case applies. The first match wins: an item with both
            // NEAKTIVA_PARD and TARA set gets 16384. FIELD8 is used when neither flag is set and
            // it holds a whole number: "12" gives 12, "abc" leaves null.
            QVariant tips;
            if (s.teksts(r, QStringLiteral("NEAKTIVA_PARD")) == QLatin1String("T"))
                tips = 16384;
            else if (s.teksts(r, QStringLiteral("TARA")) == QLatin1String("T"))
                tips = 4096;
            else if (bool ok = false; !s.teksts(r, QStringLiteral("FIELD8")).trimmed().isEmpty()) {
                const int n = s.teksts(r, QStringLiteral("FIELD8")).trimmed().toInt(&ok);
                if (ok) tips = n;
            }
            // FIELD9 that is empty or not a number leaves the value null instead of turning it
            // into 0.
            QVariant vairum;
            if (const QString f9 = s.teksts(r, QStringLiteral("FIELD9")).trimmed(); !f9.isEmpty())
                if (const std::optional<double> n = core::parseNumber(f9)) vairum = *n;
            // Eleven values in the order of the columns in both statements below; moving one means
            // changing both. A missing price goes as 0, and the name is cut to 90 characters.
            const QVariantList vertibas{
                (inos.isEmpty() ? s.teksts(r, QStringLiteral("GNOS")) : inos).left(90),
                core::roundHalfEven(r.PardCena.value_or(0), 2),
                core::roundHalfEven(r.NewPardCena.value_or(0), 2),
                vienibas.MervienibasID(vNos, QString::number(vPaz)),
                int(grupa),
                1,
                1,
                0xFF,
                tips,
                int(s.skaitlis(r, QStringLiteral("ISPRGRUPA"))),
                vairum,
            };
            try {
                if (ir) {
                    QVariantList v = vertibas;
                    // The key goes last, for the WHERE: 12 values for 12 placeholders.
                    v << prece;
                    vaicat(QStringLiteral("UPDATE ") + d +
                               QStringLiteral("Prekes SET PrekesPavadinimas = ?, PrekesKaina = ?, PrekesKaina2 = ?, "
                                              "PrekesMatas = ?, GrupesID = ?, Aktyvi = ?, Dep = ?, Aparatai = ?, N_Type = "
                                              "?, StrCode = ?, DidmenineKaina2 = ? WHERE PrekesKodas = ?"),
                           v);
                } else {
                    QVariantList v{prece};
                    // Here the key goes first and the closing 1 fills PrekesKiekis: 13 values in
                    // all.
                    v << vertibas << 1;
                    vaicat(QStringLiteral("INSERT INTO ") + d +
                               QStringLiteral("Prekes (PrekesKodas, PrekesPavadinimas, PrekesKaina, PrekesKaina2, "
                                              "PrekesMatas, GrupesID, Aktyvi, Dep, Aparatai, N_Type, StrCode, "
                                              "DidmenineKaina2, PrekesKiekis) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                           v);
                }
            } catch (const core::Error& e) {
                rindai(uvsT("ExpUVSPosNewM3", "Kļūda ievietojot tabulā Prekes :\n") + QStringLiteral("ISN=") +
                           QString::number(prece) + u'\n',
                       e);
            }
            for (const QString& nr : o.artikuluNumuri) {
                const QString artikuls = RindasArtikuls(s, r, nr);
                if (artikuls.isEmpty()) continue;
                // Three cases follow. An unknown barcode is inserted. One already held by this
                // item loses its rows under other items: held by 10 and 20 while 10 is sent, the
                // row of 20 is deleted. One held by others alone is moved: held by 20, it becomes
                // 10's.
                if (uvsPirmais(vaicat(QStringLiteral("SELECT ID FROM ") + d + QStringLiteral("BarKodai WHERE BarCode = ?"),
                                      {artikuls})) == 0) {
                    try {
                        vaicat(QStringLiteral("INSERT INTO ") + d +
                                   QStringLiteral("BarKodai (PrekesKodas, BarCode, Dep) VALUES (?, ?, ?)"),
                               {prece, artikuls, 1});
                    } catch (const core::Error& e) {
                        rindai(uvsT("ExpUVSPosNewM4", "Kļūda ievietojot tabulā BarKodai :\n") + QStringLiteral("ISN=") +
                                   QString::number(prece) + QStringLiteral(" Artikuls=") + artikuls + u'\n',
                               e);
                    }
                    continue;
                }
                // a barcode belongs to one goods item: kept for this one, moved here from the others
                if (uvsPirmais(vaicat(QStringLiteral("SELECT ID FROM ") + d +
                                          QStringLiteral("BarKodai WHERE BarCode = ? AND PrekesKodas = ?"),
                                      {artikuls, prece})) != 0)
                    vaicat(QStringLiteral("DELETE FROM ") + d +
                               QStringLiteral("BarKodai WHERE BarCode = ? AND PrekesKodas <> ?"),
                           {artikuls, prece});
                else
                    vaicat(QStringLiteral("UPDATE ") + d + QStringLiteral("BarKodai SET PrekesKodas = ? WHERE BarCode = ?"),
                           {prece, artikuls});
            }
            const int depozits = int(s.skaitlis(r, QStringLiteral("ISDEPOZITATARA")));
            // Links are written for numbers above 1; 0, which also stands for a missing value
            // here, and 1 make none.
            if (depozits > 1) {
                const double daudz = s.skaitlis(r, QStringLiteral("DEPOZITATARADAUDZUMS"));
                // An amount below 1 counts as 1: 0 gives 1, 6 stays 6.
                const double koef = daudz >= 1 ? daudz : 1;
                // The item's number is the key, so a changed deposit overwrites the existing link.
                // The deposit item is stored with its number negated: 35 is written as -35.
                if (uvsPirmais(vaicat(QStringLiteral("SELECT ID FROM ") + d + QStringLiteral("CompPLU WHERE MainCode = ?"),
                                      {prece})) != 0)
                    vaicat(QStringLiteral("UPDATE ") + d +
                               QStringLiteral("CompPLU SET SupCode = ?, Coef = ? WHERE MainCode = ?"),
                           {-depozits, koef, prece});
                else
                    vaicat(QStringLiteral("INSERT INTO ") + d +
                               QStringLiteral("CompPLU (Dep, MainCode, SupCode, Coef, SupType) VALUES (?, ?, ?, ?, ?)"),
                           {1, prece, -depozits, koef, 1});
            }
            ++skaits;
        }
    } catch (const core::Error& e) {
        throw beigt(e);
    }
    return skaits;
}
