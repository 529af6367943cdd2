/*
 * Checks, prices, saves and deletes the lines of a transfer, and keeps the stock of the sending
 * and receiving departments in step with them. ParvRinduGalva supplies the header the others work
 * under. ParbZovadeDatus has to come before ParvSaglabatRindu: it works out the sale price and
 * refuses bad input, and the save does not repeat those checks. A row and its stock movements are
 * written in one SaveScope, so they stand or fall together. The operation log is written after the
 * commit, so an attempt that was undone leaves no entry.
 */
#include "common/data/MainFormDati.h"
#include "common/data/Operacijas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Tiesibas.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/numbering/Transports.h"
#include "common/rakstitaji/RakstitajuPamats.h"
#include "common/stock/Atlikumi.h"
#include "common/stock/Cenas.h"
#include "documents/parvietosana/ParvRakstisana.h"
#include "documents/parvietosana/ParvietosanasDati.h"
#include "platform/core/Clock.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Rounding.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "sesija/Atlikumi.h"
#include "sesija/Cenas.h"
#include "sesija/Operacijas.h"
#include "sesija/Tiesibas.h"
#include "sesija/Vaicajumi.h"

namespace {

QString rTl(const char* forma, const char* atslega, const char* teksts) {
    return TranslateLine(QString::fromLatin1(forma), QString::fromLatin1(atslega), QString::fromUtf8(teksts));
}

// Counts attempts in total, the first one included.
constexpr int RindasMeginajumi = 3;

struct RindasPrecesDati {
    QString Artikuls, Pakalpoj;
    int Sertifikats1 = 0, Tara = 0;
    double TarasDaudzums = 0, Nodoklis = 0;
};

RindasPrecesDati precesDati(TMainFormDati& sesija, int prece) {
    RindasPrecesDati d;
    db::Query q(
        GalvenaisSavienojums(sesija),
        QStringLiteral("SELECT ARTIKULS, PAKALPOJ, ISSERTIF1, ISDEPOZITATARA, DEPOZITATARADAUDZUMS, NODOKLIS "
                       "FROM N_KLPREC WHERE ISN = :ISN"));
    q.setParam(u"ISN", prece);
    q.open();
    // Unknown goods give an empty record, so a caller sees no article, no deposit goods and a tax
    // of 0 rather than an error.
    if (q.eof()) return d;
    d.Artikuls = q.field(0).asString();
    d.Pakalpoj = q.field(1).asString().trimmed();
    d.Sertifikats1 = q.field(2).asInt();
    d.Tara = q.field(3).asInt();
    d.TarasDaudzums = q.field(4).asDouble();
    d.Nodoklis = q.field(5).asDouble();
    return d;
}

// The log text of a new line. Figures have three decimals whatever the locale, so 2.5 is written
// as 2.500.
QString piezime(const QString& artikuls, const ParvRinda& r) {
    const auto f = [](double v) { return QString::number(v, 'f', 3); };
    return QStringLiteral("Artikuls=") + artikuls + QStringLiteral(" Daudzums=") + f(r.Daudzums) +
           QStringLiteral(" Cena=") + f(r.Cena) + QStringLiteral(" Pārd.cena=") + f(r.PardCena) +
           QStringLiteral(" Issertif=") + QString::number(r.Sertifikats);
}

rakstitaji::Kolonnas rindasKolonnas(const ParvRinda& r, int galva, const QString& lietotajs,
                                    const QDateTime& tagad, bool jauna) {
    // The columns are the same for a new and an edited line, which lets ParvIzmainas compare
    // exactly what ParvAtjaunot will write. A certificate of 0 or less is stored as 1, the comment
    // is cut to 250 characters, and a missing date is stored as null.
    rakstitaji::Kolonnas k = {
        {"ISPARVPAV", galva},
        {"ISPRECE", r.Prece},
        {"DAUDZUMS", r.Daudzums},
        {"CENA", r.Cena},
        {"PARD_CENA", r.PardCena},
        {"NODOKLIS", r.Nodoklis},
        {"ISSERTIF", r.Sertifikats > 0 ? r.Sertifikats : 1},
        {"PRECKOMENT", r.Komentars.left(250)},
        {"DERIGSLIDZ",
         r.DerigsLidz.isValid() ? db::Value(QDateTime(r.DerigsLidz, QTime(0, 0))) : db::Value()},
        // a line never given a place keeps its columns empty, as before places were picked
        {"IS3DVIETA_NO", r.Vieta3DNo != 0 ? db::Value(r.Vieta3DNo) : db::Value()},
        {"IS3DVIETA_UZ", r.Vieta3DUz != 0 ? db::Value(r.Vieta3DUz) : db::Value()},
        {"EDITKODS", lietotajs},
        {"EDITDAT", tagad},
    };
    if (jauna) {
        // The author and time of entry belong to the insert alone. On an edit they are left out of
        // the list, so the row keeps its first ones.
        k.push_back({"IEVKODS", lietotajs});
        k.push_back({"IEVDAT", tagad});
    }
    return k;
}

void kustetRindu(db::Connection& c, const ParvRindasGalva& g, int prece, double daudzums) {
    // A transfer line is two movements of equal size: 5 pieces take 5 from NodalaNo and add 5 to
    // NodalaUz. A negative quantity undoes a line, which is how edits and deletions use it. The
    // two calls have no scope of their own, so the caller has to hold one.
    ZovadeKustibaProc(c, prece, g.NodalaNo, 1, -daudzums, g.Nelegaliz, g.Datums);
    ZovadeKustibaProc(c, prece, g.NodalaUz, 1, daudzums, g.Nelegaliz, g.Datums);
}

// The unit tried up to three times, each failed attempt undone by its own scope; a lock held by
// another workstation is waited out inside (AtkartotPecKonflikta) and is no failed attempt.
void meginat(db::Connection& c, const std::function<void()>& vieniba, int prece) {
    for (int i = 1;; ++i) {
        try {
            rakstitaji::AtkartotPecKonflikta(c, vieniba, [prece] { return prece; });
            return;
        } catch (const rakstitaji::Konflikts&) {
            // A conflict that still comes out of the waiting is passed on at once. This handler
            // stands before the general one so that such a conflict does not start another round.
            throw;
        } catch (const core::Error&) {
            // The third failure goes to the caller with its own error. The unit therefore runs up
            // to three times and must set up its own state afresh each time.
            if (i >= RindasMeginajumi) throw;
        }
    }
}

} // namespace

ParvRindasGalva ParvRinduGalva(TMainFormDati& sesija, int isn) {
    ParvRindasGalva g;
    // Copies out the header fields that line work needs. Isn is what callers test: 0 means there
    // is no transfer to work on.
    const ParvGalva h = ParvLasitGalvu(GalvenaisSavienojums(sesija), isn);
    g.Isn = h.Isn;
    g.Numurs = h.Numurs;
    g.Nelegaliz = h.Nelegaliz;
    g.Datums = h.Datums;
    g.NodalaNo = h.NodalaNo;
    g.NodalaUz = h.NodalaUz;
    g.Blokets = h.Blokets;
    return g;
}

double ParvPardCena(const QString& cenasTeksts, const QString& atlaidesTeksts, bool jauna, bool apalot,
                    double nodoklis, QString* atceretaAtlaide) {
    // A text that is not a number counts as price 0. On a new line the percentage is signed: 10
    // with "-10" gives 9, and 21 percent tax then leaves 9 / 1.21, about 7.438. On an edited line
    // neither the percentage nor the rounding is applied, since the price shown already includes
    // them.
    double cena = core::parseNumber(cenasTeksts).value_or(0);
    if (jauna) {
        if (const std::optional<double> d = core::parseNumber(atlaidesTeksts)) {
            cena *= 1 + *d / 100;
            // Remembered only when it was a number and was used, so a mistyped text does not
            // replace the last good one.
            if (atceretaAtlaide) *atceretaAtlaide = atlaidesTeksts;
        }
        // Rounds the price with tax, the one the clerk sees, before the tax is taken out. The
        // result without tax keeps its further decimals.
        if (apalot) cena = core::roundHalfEven(cena, 2);
    }
    return cena / (nodoklis / 100 + 1);
}

ParvKontrole ParbZovadeDatus(TMainFormDati& sesija, ParvRinda& r, const ParvRindasGalva& g,
                             const ParvRindasIestatijumi& s, QString* atceretaAtlaide,
                             const std::function<void(const QString&)>& bridinajums) {
    db::Connection& c = GalvenaisSavienojums(sesija);
    const bool jauna = r.Isn == 0;
    // The checks run from the cheap to the costly, and the first one that fails decides the
    // message. A refusal has Vertiba -1 and, where a field is to blame, that field's name.
    if (r.Prece == 0)
        return {-1, rTl("Parcenosana", "InsertInParcenosana1", "Nav ievadīts zovade nosaukums !!!"),
                QStringLiteral("PrIzvele")};
    if (r.Daudzums == 0)
        return {-1, rTl("Parcenosana", "InsertInParcenosana2", "Nav ievadīts daudzums !!!"),
                QStringLiteral("DAUDZUMS")};
    if (const QString n = ParvRindasIevadeNedrikst(sesija, g); !n.isEmpty()) return {-1, n, {}};
    // The line's sale price is set here from the price texts, whatever it held before. This is why
    // the check has to run before the save.
    r.PardCena = ParvPardCena(s.CenasTeksts, s.AtlaidesTeksts, jauna, s.Apalot, r.Nodoklis, atceretaAtlaide);
    // The small margin lets through a zero that came out slightly negative in the arithmetic.
    if (r.PardCena < -0.00005)
        return {-1, rTl("o_parpav", "ParbZovadeDatus1", "Negatīva pārdošanas cena nedrīkst būt !!!"), {}};
    const RindasPrecesDati p = precesDati(sesija, r.Prece);
    // Goods with PAKALPOJ "T" have no stock check. For the rest, ISIATLIKUMSKOPA decides whether
    // the stock is taken under "K" or under the transfer's own Nelegaliz.
    if (p.Pakalpoj != QLatin1String("T")) {
        const bool kopa =
            db::scalar<QString>(c, QStringLiteral("SELECT FIRST 1 ISIATLIKUMSKOPA FROM N_ISI"), {}, QString())
                .trimmed() == QLatin1String("T");
        // an edited line's own quantity is still in the stock; it is given back only for the same goods
        const double atpakal = r.SakPrece == r.Prece ? r.SakDaudzums : 0;
        const double ir =
            TekosaisAtlikums(sesija, r.Prece, g.NodalaNo, kopa ? QStringLiteral("K") : g.Nelegaliz) + atpakal;
        // Say 5 are in stock and a line of 3 is raised to 7: the line's own 3 are given back, so 8
        // are available and 1 is left. If the goods were changed as well, nothing is given back
        // and the new goods must cover the whole quantity.
        if (ir - r.Daudzums < -0.00001)
            return {
                -1,
                rTl("o_parpav", "ParbZovadeDatus2", "Atlikumā nav tik daudz preču !!! Esošais atlikums ") +
                    core::format(u"%10.3f", {ir}),
                {}};
    }
    // A certificate's own stock is checked on new lines only, when the setting asks for it, and
    // not for the goods' default certificate or for keys up to 10.
    if (r.Sertifikats > 10 && r.Sertifikats != p.Sertifikats1 && jauna && s.SertAtlikums) {
        const double ir = ZovadeAtlikumsSertifProc(sesija, r.Prece, g.NodalaNo, r.Sertifikats, s.Sodien);
        if (ir - r.Daudzums < -0.00001)
            return {-1,
                    rTl("o_parpav", "ParbZovadeDatus3",
                        "Atlikumā nav tik daudz dotā sertifikāta. Esošais atlikums ") +
                        core::formatFloat(u"0.00", ir),
                    {}};
    }
    if (g.Isn == 0)
        return {-1, rTl("Parcenosana", "InsertInParcenosana3", "Sākumā jāizveido dokumena galva !!!"),
                QStringLiteral("DAUDZUMS")};
    if (jauna) {
        // A warning and not a refusal: with a maximum of 20 and 20 lines stored, the next one is
        // announced and still accepted. A maximum of 0 means no limit, and the lines are then not
        // counted.
        const int max = db::scalar<int>(c, QStringLiteral("SELECT FIRST 1 MAXPARVPZGAR FROM N_ISI2"), {}, 0);
        if (max > 0 &&
            db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM O_PARPRC WHERE ISPARVPAV = :P"),
                            {{"P", g.Isn}}, 0) >= max &&
            bridinajums)
            bridinajums(
                rTl("o_parpav", "ParbZovadeDatus4", "Pavadzīmes garums pārsniedz maksimāli iestādīto !!!"));
    }
    return {};
}

int PieskirtSertifikatu(TMainFormDati& sesija, int prece, int nodala, const QString& nelegaliz,
                        double sakDaudzums, bool fifo) {
    // Gathers the certificates with which the goods came into the department, by receipt or by
    // transfer, highest key first. UNION drops the repeats, and nulls are skipped.
    std::vector<int> atslegas;
    db::Query q(
        GalvenaisSavienojums(sesija),
        QStringLiteral("SELECT P.ISSERTIF FROM O_PRECE P JOIN O_PAVADZ H ON H.ISN = P.ISPAVADZ WHERE "
                       "P.ISPRECE = :P AND H.ISNODALA = :N UNION SELECT L.ISSERTIF FROM O_PARPRC L JOIN "
                       "O_PARPAV H ON H.ISN = L.ISPARVPAV WHERE L.ISPRECE = :P AND H.ISNODALAUZ = :N "
                       "ORDER BY 1 DESCENDING"));
    q.setParam(u"P", prece);
    q.setParam(u"N", nodala);
    q.open();
    for (; !q.eof(); q.next())
        if (!q.field(0).isNull()) atslegas.push_back(q.field(0).asInt());
    q.close();
    // With no certificate, or none above 0, there is nothing to choose from and the answer is 0.
    // Without fifo the highest key is taken whatever is left of it.
    if (atslegas.empty() || atslegas.front() <= 0) return 0;
    if (!fifo) return atslegas.front();
    double atlicis = TekosaisAtlikums(sesija, prece, nodala, nelegaliz) + sakDaudzums;
    int sert = 0;
    // Walks from the highest key down and takes each certificate's stock off the total, to reach
    // the oldest one that still holds goods. With 10 in stock, 6 under certificate 30 and 4 under
    // 20, the first step leaves 4, certificate 20 covers them, and 20 is the answer. If none
    // covers the rest, the lowest key is returned.
    for (const int a : atslegas) {
        const double ir = ZovadeAtlikumsSertifProc(sesija, prece, nodala, a, core::today());
        sert = a == 0 ? 1 : a;
        if (ir >= atlicis) break;
        atlicis -= ir;
    }
    return sert;
}

int ParvSaglabatRindu(TMainFormDati& sesija, ParvRinda& r, const ParvRindasGalva& g,
                      const QString& lietotajaVards) {
    db::Connection& c = GalvenaisSavienojums(sesija);
    const bool jauna = r.Isn == 0;
    // The right is asked for before anything is read or written, and which right depends on
    // whether the line is new.
    PrasitTiesibas(sesija.LietotajaDati(), RakstitajaVeids::Parvietosana,
                   jauna ? Darbiba::Jauns : Darbiba::Labot);
    const QString lietotajs = lietotajaVards.left(20);
    const QDateTime tagad = core::now();
    const RindasPrecesDati p = precesDati(sesija, r.Prece);
    struct Zurnals {
        int Isn, Prece;
        QString Piezime;
    };
    std::vector<Zurnals> zurnals;
    QString izmainas;
    const rakstitaji::Kolonnas kol = rindasKolonnas(r, g.Isn, lietotajs, tagad, jauna);
    // Has to be taken before the unit, while the table still holds the old values; after the
    // update there would be no difference left to log.
    if (!jauna) izmainas = ParvIzmainas(c, QStringLiteral("O_PARPRC"), r.Isn, kol);

    // the deposit line is read before the unit: its goods do not change between attempts
    ParvRinda tara;
    QString taraArtikuls;
    // Goods with a deposit item bring a second line, and only when the line is first saved.
    // Editing the main line later does not touch the deposit line.
    if (jauna && p.Tara > 1) {
        const RindasPrecesDati t = precesDati(sesija, p.Tara);
        taraArtikuls = t.Artikuls;
        tara.Prece = p.Tara;
        tara.Nodoklis = t.Nodoklis;
        // The quantity per unit counts as at least 1: 5 pieces with 24 each need 120, and 5 pieces
        // with 0 entered need 5.
        tara.Daudzums = r.Daudzums * (p.TarasDaudzums < 1 ? 1 : p.TarasDaudzums);
        // the price field shows the deposit goods' price with VAT, and the line takes it as it is
        tara.PardCena = NodalasCena(sesija, QString(), p.Tara, g.NodalaUz, g.Datums);
        tara.Cena = PedejaIepirkumaCena(sesija, p.Tara, g.NodalaNo, QStringLiteral("CENA*(1+ATLAIDE/100)"),
                                        QStringLiteral("CENA"), g.Datums);
        // The goods' own certificate is used from key 11 up; below that the highest one known in
        // the sending department is taken. If that gives 0, rindasKolonnas stores 1.
        tara.Sertifikats = t.Sertifikats1 >= 11
                               ? t.Sertifikats1
                               : PieskirtSertifikatu(sesija, p.Tara, g.NodalaNo, g.Nelegaliz, 0, false);
    }

    int atslega = r.Isn;
    meginat(
        c,
        [&] {
            // A failed attempt may already have added entries with keys that were rolled back, so
            // each attempt starts with an empty list.
            zurnals.clear();
            db::SaveScope save(c);
            if (jauna) {
                atslega = rakstitaji::Ievietot(c, QStringLiteral("O_PARPRC"), kol);
                kustetRindu(c, g, r.Prece, r.Daudzums);
                zurnals.push_back({atslega, r.Prece, piezime(p.Artikuls, r)});
                if (tara.Prece > 1) {
                    rakstitaji::Kolonnas tk = rindasKolonnas(tara, g.Isn, lietotajs, tagad, true);
                    // the deposit line is the program's, not the clerk's
                    std::erase_if(
                        tk, [](const auto& x) { return x.first == "IEVKODS" || x.first == "EDITKODS"; });
                    const int ti = rakstitaji::Ievietot(c, QStringLiteral("O_PARPRC"), tk);
                    kustetRindu(c, g, tara.Prece, tara.Daudzums);
                    zurnals.push_back({ti, tara.Prece, piezime(taraArtikuls, tara)});
                }
            } else {
                // An edit first undoes the old movement and then makes the new one. From 3 to 7 of
                // the same goods the sender gets 3 back and gives 7, a net 4 less; with other
                // goods each item ends up right. SakPrece and SakDaudzums must therefore hold the
                // stored values, not the edited ones.
                if (r.SakPrece != 0) kustetRindu(c, g, r.SakPrece, -r.SakDaudzums);
                kustetRindu(c, g, r.Prece, r.Daudzums);
                ParvAtjaunot(GalvenaisSavienojums(sesija), QStringLiteral("O_PARPRC"), r.Isn, kol);
            }
            save.commit();
        },
        r.Prece);
    // The key goes into the line only after the commit. If the save throws, a new line still has
    // Isn 0 and can be saved again as new.
    r.Isn = atslega;
    // A new line logs one "J" entry for each row inserted, so the deposit line gets its own. An
    // edit logs a single "L" entry with the changes.
    if (jauna)
        for (const Zurnals& z : zurnals)
            InsertOperacija(sesija, QStringLiteral("J"), g.Numurs, QStringLiteral("O_PARPRC"), g.Datums,
                            z.Isn, z.Piezime, {}, z.Prece);
    else
        InsertOperacijaArIzmainam(sesija, QStringLiteral("L"), g.Numurs, QStringLiteral("O_PARPRC"), g.Datums,
                                  r.Isn, p.Artikuls, izmainas);
    return atslega;
}

QString ParvRindasIevadeNedrikst(TMainFormDati& sesija, const ParvRindasGalva& g) {
    // An empty text means entry is allowed. A transfer without a valid date skips the day check
    // and is judged by its own lock alone.
    if (g.Datums.isValid() && !DienaNavBloketa(sesija, g.Datums))
        return rTl("Parcenosana", "BtEditClick", "Datums ir bloķēts, labošanu izdarīt nedrīkst !!!");
    if (g.Blokets)
        return rTl("o_parpav", "NoMirdex1Click1", "Pavadzīme ir bloķēta, datus ievadīt nedrīkst !!!");
    return {};
}

QString ParvRindasDzestNedrikst(TMainFormDati& sesija, const ParvRindasGalva& g) {
    if (!DienaNavBloketa(sesija, g.Datums))
        return rTl("Parcenosana", "BtDeleteClick12", "Datums ir bloķēts, dzēšanu izdarīt nedrīkst !!!");
    if (g.Blokets)
        return rTl("o_parpav", "BtDeleteClick3", "Pavadzīme ir bloķēta, dzēšanu izdarīt nedrīkst !!!");
    return {};
}

QString ParvDzestRindas(TMainFormDati& sesija, const ParvRindasGalva& g, const std::vector<int>& rindas,
                        int* izdzestas) {
    // Set to 0 before any refusal can return, so the caller can rely on the count whatever the
    // outcome.
    if (izdzestas) *izdzestas = 0;
    if (!VarRakstit(sesija.LietotajaDati(), RakstitajaVeids::Parvietosana, Darbiba::Dzest))
        return AtteikumaZina(RakstitajaVeids::Parvietosana, Darbiba::Dzest);
    if (const QString nedrikst = ParvRindasDzestNedrikst(sesija, g); !nedrikst.isEmpty()) return nedrikst;
    db::Connection& c = GalvenaisSavienojums(sesija);
    for (const int isn : rindas) {
        // The line is looked up together with its transfer, so a key that is already gone or
        // belongs to another transfer is passed over without an error. The quantity to give back
        // comes from the table and not from the screen.
        db::Query l(
            c, QStringLiteral("SELECT ISPRECE, DAUDZUMS FROM O_PARPRC WHERE ISN = :ISN AND ISPARVPAV = :P"));
        l.setParam(u"ISN", isn);
        l.setParam(u"P", g.Isn);
        l.open();
        if (l.eof()) continue;
        const int prece = l.field(0).asInt();
        const double daudzums = l.field(1).asDouble();
        l.close();
        try {
            rakstitaji::AtkartotPecKonflikta(
                c,
                [&] {
                    db::SaveScope save(c);
                    // The stock goes back, the row goes and the order's shipment is adjusted in
                    // one scope; an error in any of them undoes all three for this line.
                    kustetRindu(c, g, prece, -daudzums);
                    db::Query d(c, QStringLiteral("DELETE FROM O_PARPRC WHERE ISN = :ISN"));
                    d.setParam(u"ISN", isn);
                    d.exec();
                    PasutijumaAtkrausana(sesija, g.NodalaNo, prece, isn, daudzums, true);
                    save.commit();
                },
                [prece] { return prece; });
        } catch (const core::Error& e) {
            // The first failure ends the run. Lines deleted before it stay deleted, each having
            // had its own commit, and izdzestas tells how many they were.
            return rTl("Parcenosana", "BtDeleteClick3", "Dzēšana netiks izdarīta !!!") + QLatin1Char('\n') +
                   e.message();
        }
        InsertOperacija(sesija, QStringLiteral("D"), g.Numurs, QStringLiteral("O_PARPRC"), g.Datums, isn,
                        precesDati(sesija, prece).Artikuls, {}, prece);
        if (izdzestas) ++*izdzestas;
    }
    return {};
}

ParvSummas ParvLasitSummas(TMainFormDati& sesija, int isn) {
    ParvSummas s;
    db::Query q(
        GalvenaisSavienojums(sesija),
        QStringLiteral(
            "SELECT BEZPVNSUMMA, KOPSUMMA, IEPBEZPVNSUMMA, IEPPVNSUMMA FROM O_PARPAV WHERE ISN=:ISN"));
    q.setParam(u"ISN", isn);
    q.open();
    // A key without a header gives the default sums, not an error.
    if (q.eof()) return s;
    s.PardBez = core::roundMoney(q.field(0).asDouble());
    s.PardAr = core::roundMoney(q.field(1).asDouble());
    s.IepBez = core::roundMoney(q.field(2).asDouble());
    s.IepPvn = core::roundMoney(q.field(3).asDouble());
    // Added from the rounded parts, so the total agrees with the two figures shown beside it.
    s.IepKopa = s.IepBez + s.IepPvn;
    return s;
}

ParvArtikulaTeksts ParvIzjauktArtikulu(const QString& teksts) {
    ParvArtikulaTeksts a{teksts, std::nullopt};
    // Splits at the first star, and only when a number stands before it: "3*AB" gives 3 and "AB",
    // while "AB*" stays whole as a mask. In "2*AB*" the second star is kept, so a quantity and a
    // mask can be given together.
    const qsizetype z = teksts.indexOf(QLatin1Char('*'));
    if (z < 0) return a;
    if (const std::optional<double> d = core::parseNumber(teksts.left(z))) {
        a.Daudzums = d;
        a.Teksts = teksts.mid(z + 1);
    }
    return a;
}

namespace {
// Upper case for a to z only, as the goods' articles are compared.
QString lielie(const QString& t) {
    // Works on a copy and leaves accented letters as they were typed.
    QString r = t;
    for (QChar& ch : r)
        if (ch >= QLatin1Char('a') && ch <= QLatin1Char('z')) ch = QChar(ch.unicode() - 32);
    return r;
}
} // namespace

ParvArtikulaAtrasts ParvMekletArtikulu(TMainFormDati& sesija, const QString& teksts, bool tikai1Artikuls) {
    ParvArtikulaAtrasts a;
    db::Connection& c = GalvenaisSavienojums(sesija);
    int sert = 0;
    // A certificate match comes first and settles the search: it names one item and brings its
    // certificate along. Articles are tried next, and packaging codes last.
    if (const int p = SertifikatiPrecei(c, teksts, sert); p > 0) {
        a.Preces = {p};
        a.Sertifikats = sert;
        return a;
    }
    QString kur;
    db::Params par;
    if (tikai1Artikuls) {
        kur = QStringLiteral("UPPER(ARTIKULS) = :ARTIKULS");
        par.set(QStringLiteral("ARTIKULS"), lielie(teksts.left(25)));
    } else {
        // A star at either end makes the text a mask, and every star in it then becomes "%". A
        // star in the middle alone is compared as it stands, with "=".
        const bool maska = teksts.startsWith(QLatin1Char('*')) || teksts.endsWith(QLatin1Char('*'));
        const QString op = maska ? QStringLiteral(" LIKE ") : QStringLiteral(" = ");
        QStringList v;
        for (const char* k : {"ARTIKULS", "ARTIKULS2", "ARTIKULS3", "ARTIKULS4", "ARTIKULS5", "ARTIKULS6"})
            v << QStringLiteral("UPPER(%1)").arg(QLatin1String(k)) + op + QStringLiteral(":ARTIKULS");
        v << QStringLiteral("UPPER(ARTIKULS7)") + op + QStringLiteral(":ARTIKULS7");
        if (maska) v << QStringLiteral("UPPER(ARTIKULI_N) LIKE :ARTIKULS7");
        kur = v.join(QStringLiteral(" OR "));
        // The text is cut to 25 characters for the first six article columns and to 50 for the
        // seventh, so there are two parameters. ARTIKULI_N is searched for masks only.
        QString a25 = lielie(teksts.left(25)), a50 = lielie(teksts.left(50));
        if (maska) {
            a25.replace(QLatin1Char('*'), QLatin1Char('%'));
            a50.replace(QLatin1Char('*'), QLatin1Char('%'));
        }
        par.set(QStringLiteral("ARTIKULS"), a25);
        par.set(QStringLiteral("ARTIKULS7"), a50);
    }
    db::Query q(c, QStringLiteral("SELECT ISN FROM N_KLPREC WHERE ") + kur + QStringLiteral(" ORDER BY ISN"));
    q.setParams(par);
    for (q.open(); !q.eof(); q.next())
        a.Preces.push_back(q.field(0).asInt());
    q.close();
    // Several goods may match, for a mask above all. They are returned in key order, and the
    // choice is left to the caller.
    if (!a.Preces.empty()) return a;
    db::Query k(c, QStringLiteral("SELECT ISN FROM N_KLPREC WHERE EAN_KASTE = :K OR EAN_KASTELIELA = :K OR "
                                  "EAN_PALETE = :K ORDER BY ISN"));
    k.setParam(u"K", teksts.left(30));
    for (k.open(); !k.eof(); k.next())
        a.Preces.push_back(k.field(0).asInt());
    // Filled only when a packaging code matched, so the caller can tell a scanned box from a
    // single item.
    if (!a.Preces.empty()) a.KastesKods = teksts;
    return a;
}

int ParvSertifikatuRindas(TMainFormDati& sesija, const ParvRinda& paraugs, const ParvRindasGalva& g,
                          const QString& lietotajs, const ParvRindasIestatijumi& s,
                          const std::vector<qint64>& sertifikati,
                          const std::function<void(const QString&)>& zinojums) {
    int saglabatas = 0;
    // One line of quantity 1 is made for each certificate. A line is saved before the next is
    // checked, so the stock check of the next one comes after the goods already taken.
    for (const qint64 sertifikats : sertifikati) {
        ParvRinda r;
        r.Prece = paraugs.Prece;
        r.Cena = paraugs.Cena;
        r.PardCena = paraugs.PardCena;
        r.Nodoklis = paraugs.Nodoklis;
        r.Daudzums = 1;
        r.Sertifikats = int(sertifikats);
        // The price is worked out anew from the texts in the settings for each line. No place is
        // given for the discount text, so this run does not change the remembered one.
        const ParvKontrole k = ParbZovadeDatus(sesija, r, g, s, nullptr, zinojums);
        if (k.Vertiba < 0) {
            // A refused certificate is reported and skipped, and the others go on. An error thrown
            // by the save ends the run instead, with the earlier lines already stored.
            zinojums(k.Zinojums);
            continue;
        }
        ParvSaglabatRindu(sesija, r, g, lietotajs);
        ++saglabatas;
    }
    return saglabatas;
}
