#include "Klasifikatori/preces/PrecesImportsPecArtikula.h"
#include "Klasifikatori/preces/ApmainasRindas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "platform/core/Clock.h"
#include "sesija/Tiesibas.h"

#include "common/data/MainFormDati.h"
#include "common/data/Tiesibas.h"
#include "common/data/Vaicajumi.h"
#include "common/numbering/Saraksti.h"
#include "common/output/PavadzimesXlsx.h"
#include "platform/core/CodePage.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/OuterValues.h"
#include "platform/db/Sql.h"
#include "platform/net/HttpClient.h"
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>
#include <QSaveFile>
#include <array>

namespace {

const qint64 pipaAttelaLimits = 10 * 1024 * 1024;

bool pipaDerigsVards(const QString& k) {
    static const QRegularExpression re(QStringLiteral("^[A-Z0-9_]+$"));
    return re.match(k).hasMatch();
}

// The price number of a PARDCENAn header (0..199), else -1.
int pipaCenasNr(const QString& k) {
    if (!k.startsWith(QLatin1String("PARDCENA"))) return -1;
    bool ok = false;
    const int n = k.mid(8).toInt(&ok);
    return ok && n >= 0 && n <= 199 && k.mid(8) == QString::number(n) ? n : -1;
}

bool pipaRezervets(const QString& k) {
    static const QStringList r = {
        "ARTIKULS",          "ISPRGRUPA",         "ISPARENT",          "ISPAPILDGRUP1",
        "ISPAPILDGRUP2",     "ISPAPILDGRUP3",     "ISPRKLIENT",        "KL_KODS",
        "ISSERTIF1",         "SERTIF1_DATUMS",    "LENGTH_WIDTH",      "IMAGE_LINK",
        "ATRIBUTS",          "ATRIBUTS_VERTIBA",  "ATRIBUTS_VERTIBA2", "ATRIBUTS_VERTIBA3",
        "ATRIBUTS_VERTIBA4", "ATRIBUTS_VERTIBA5", "ATRIBUTS_GRUPA",    "ATRIBUTS_TIPS"};
    return r.contains(k) || pipaCenasNr(k) >= 0;
}

// The key and the stamps are the system's own, never a sheet's.
bool pipaSistemas(const QString& k) {
    return k == QLatin1String("ISN") || k == QLatin1String("IEVKODS") || k == QLatin1String("IEVDAT") ||
           k == QLatin1String("EDITKODS") || k == QLatin1String("EDITDAT");
}

QStringList pipaGalvas(const office::SheetTable& lapa) {
    QStringList r;
    for (const QString& n : lapa.fieldNames)
        r << n.trimmed().toUpper();
    return r;
}

// A picture's bytes when they are a PNG or JPEG image, else the reason.
QString pipaAttels(const QByteArray& dati) {
    if (dati.size() > pipaAttelaLimits) return QStringLiteral("Attēls ir lielāks par 10 MB");
    QBuffer b;
    b.setData(dati);
    b.open(QIODevice::ReadOnly);
    QImageReader r(&b);
    const QByteArray f = r.format();
    if (f != "png" && f != "jpeg") return QStringLiteral("Nav PNG vai JPEG attēls");
    if (r.read().isNull()) return QStringLiteral("Attēlu nevar nolasīt: ") + r.errorString();
    return {};
}

struct PipaAtributs {
    QString nosaukums, grupa;
    std::array<QString, 5> vertibas;
    int tips = 0;
};

// The bound a number column of the goods holds, by what its name says it is.
core::OuterNumber pipaSkaitlaVeids(const QString& k) {
    if (k.startsWith(QLatin1String("PIECEN")) || k.startsWith(QLatin1String("ATLAID")) ||
        k == QLatin1String("NODOKLIS") || k == QLatin1String("DRN_PROCENTS") ||
        k == QLatin1String("POSATLAIDE") || k == QLatin1String("PASTAVIGATLAID"))
        return core::OuterNumber::Percent;
    if (k.contains(QLatin1String("CENA"))) return core::OuterNumber::Price;
    return core::OuterNumber::Quantity;
}

// A date column's cell as the database takes it: dd.MM.yyyy, with the time of day when one stands.
QString pipaDatums(const QVariant& v, const core::OuterPlace& kur, const QString& k) {
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
    const QString t = gramatasTeksts(v);
    const int tukss = int(t.indexOf(QLatin1Char(' ')));
    const QDate d =
        core::outerCellDate(tukss < 0 ? v : QVariant(t.left(tukss)), kur, k, {u"yyyy-M-d", u"d.M.yyyy"})
            .value_or(QDate());
    if (tukss < 0) return d.toString(QStringLiteral("dd.MM.yyyy"));
    const QString l = t.mid(tukss + 1).trimmed();
    QTime laiks = QTime::fromString(l, QStringLiteral("h:mm:ss"));
    if (!laiks.isValid()) laiks = QTime::fromString(l, QStringLiteral("h:mm"));
    if (!laiks.isValid())
        throw core::Error(
            core::outerLineMessage(kur, QStringLiteral("%1 \"%2\" nav derīgs laiks").arg(k, l.left(40))));
    return d.toString(QStringLiteral("dd.MM.yyyy")) + QLatin1Char(' ') +
           laiks.toString(QStringLiteral("hh:mm:ss"));
}

bool pipaMape(const QString& cels, const QString& mape) {
    if (mape.isEmpty()) return false;
    const QString sakums = mape.endsWith(QLatin1Char('/')) ? mape : mape + QLatin1Char('/');
    return cels.size() > sakums.size() && cels.startsWith(sakums);
}

// A picture's path from a sheet: relative to the workbook's folder or absolute, either way a file in
// that folder or below it, never one that "..", an absolute path or a link leads out to.
QString pipaAttelaCels(const QString& v, const QString& mape, const core::OuterPlace& kur) {
    const QString cels = v.trimmed().replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString sakne = mape.isEmpty() ? QString() : QDir::cleanPath(QDir(mape).absolutePath());
    const QString pilns =
        QDir::cleanPath(QDir::isRelativePath(cels) ? sakne + QLatin1Char('/') + cels : cels);
    bool der = pipaMape(pilns, sakne);
    if (der && QFileInfo::exists(pilns))
        der = pipaMape(QFileInfo(pilns).canonicalFilePath(), QFileInfo(sakne).canonicalFilePath());
    if (!der)
        throw core::Error(core::outerLineMessage(
            kur,
            QStringLiteral("attēla ceļš \"%1\" ved ārpus darbgrāmatas mapes %2").arg(v.trimmed(), sakne)));
    return pilns;
}

} // namespace

PrecesKolonnas PrecesTabulasKolonnas(db::Connection& c) {
    PrecesKolonnas r;
    db::Query q(c,
                QStringLiteral(
                    "SELECT TRIM(R.RDB$FIELD_NAME), F.RDB$FIELD_TYPE, COALESCE(F.RDB$FIELD_SCALE, 0) FROM "
                    "RDB$RELATION_FIELDS R JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE WHERE "
                    "R.RDB$RELATION_NAME = 'N_KLPREC'"));
    for (q.open(); !q.eof(); q.next()) {
        const int tips = q.field(1).asInt();
        const bool dalas = q.field(2).asInt() < 0; // NUMERIC and DECIMAL are stored as integers
        PrecesKolonnasVeids v = PrecesKolonnasVeids::Teksts;
        if (tips == 7)
            v = dalas ? PrecesKolonnasVeids::Skaitlis : PrecesKolonnasVeids::Mazs;
        else if (tips == 8 || tips == 16)
            v = dalas ? PrecesKolonnasVeids::Skaitlis : PrecesKolonnasVeids::Vesels;
        else if (tips == 10 || tips == 27)
            v = PrecesKolonnasVeids::Skaitlis;
        else if (tips == 12 || tips == 35)
            v = PrecesKolonnasVeids::Datums;
        r.insert(q.field(0).asString(), v);
    }
    return r;
}

std::vector<PrecesImportaRinda> PrecesImportaRindas(const office::SheetTable& lapa, const QString& gramata,
                                                    const PrecesKolonnas& kolonnas) {
    const QString fails = QFileInfo(gramata).fileName();
    const QString mape = gramata.isEmpty() ? QString() : QFileInfo(gramata).absolutePath();
    const QStringList galvas = pipaGalvas(lapa);
    if (!galvas.contains(QStringLiteral("ARTIKULS")))
        throw core::Error(core::outerLineMessage({fails, 1}, QStringLiteral("nav kolonnas ARTIKULS")));
    for (const QString& k : galvas)
        if (pipaDerigsVards(k) && !pipaRezervets(k) && !pipaSistemas(k) && !kolonnas.contains(k))
            throw core::Error(
                core::outerLineMessage({fails, 1}, QStringLiteral("kolonnas %1 nav preču tabulā").arg(k)));

    std::vector<PrecesImportaRinda> r;
    for (int n = 0; n < lapa.rows.size(); ++n) {
        const QVector<QVariant>& sunas = lapa.rows[n];
        // the data ends where the writing pass ends it
        if (sunas.isEmpty() || apmSuna(sunas[0]).isEmpty()) break;
        PrecesImportaRinda p;
        p.rinda = n + 2;
        const core::OuterPlace kur{fails, p.rinda};
        for (int i = 0; i < galvas.size(); ++i)
            p.teksti << (i < sunas.size() ? apmSuna(sunas[i]) : QString());
        for (int i = 0; i < sunas.size() && i < galvas.size(); ++i) {
            const QString& k = galvas[i];
            const QVariant& v = sunas[i];
            QString& t = p.teksti[i];
            if (t.isEmpty() || !pipaDerigsVards(k) || pipaSistemas(k)) continue;
            if (k == QLatin1String("ATRIBUTS_TIPS")) {
                p.atributaTips = int(sunasVesels(v, kur, k).value_or(0));
            } else if (k == QLatin1String("ISSERTIF1")) {
                if (i + 1 < galvas.size() && galvas[i + 1] == QLatin1String("SERTIF1_DATUMS") &&
                    i + 1 < sunas.size())
                    p.sertifikatsLidz =
                        core::outerCellDate(sunas[i + 1], kur, galvas[i + 1], {u"yyyy-M-d", u"d.M.yyyy"})
                            .value_or(p.sertifikatsLidz);
            } else if (k == QLatin1String("LENGTH_WIDTH")) {
                // the size is written with either decimal mark, as clerks write it
                const QString izm =
                    QString(t).remove(QLatin1Char(' ')).replace(QLatin1Char(','), QLatin1Char('.'));
                const int x = int(izm.indexOf(QLatin1Char('x')));
                if (x >= 0)
                    p.izmers = std::pair{
                        core::outerNumber(izm.left(x), kur, k, core::OuterNumber::Quantity) * 10,
                        core::outerNumber(izm.mid(x + 1), kur, k, core::OuterNumber::Quantity) * 10};
            } else if (k == QLatin1String("IMAGE_LINK")) {
                p.attels = t.contains(QLatin1String("http")) ? t.trimmed() : pipaAttelaCels(t, mape, kur);
            } else if (const int c = pipaCenasNr(k); c >= 0) {
                const double cena =
                    core::outerCellNumber(v, kur, k, core::OuterNumber::Price, true, core::kPointFormat)
                        .value_or(0);
                p.cenas[size_t(c)] = cena;
                t = core::shortestText(cena, u'.');
            } else if (pipaRezervets(k)) {
                continue; // names, looked up as the row is written
            } else {
                switch (kolonnas.value(k, PrecesKolonnasVeids::Teksts)) {
                case PrecesKolonnasVeids::Teksts:
                    break;
                case PrecesKolonnasVeids::Vesels:
                    t = QString::number(sunasVesels(v, kur, k).value_or(0));
                    break;
                case PrecesKolonnasVeids::Mazs: {
                    const qint64 m = sunasVesels(v, kur, k).value_or(0);
                    if (m < -32768 || m > 32767)
                        throw core::Error(core::outerLineMessage(
                            kur, QStringLiteral("%1 %2 ir ārpus pieļaujamā (līdz 32767)").arg(k).arg(m)));
                    t = QString::number(m);
                    break;
                }
                case PrecesKolonnasVeids::Skaitlis:
                    t = core::shortestText(
                        core::outerCellNumber(v, kur, k, pipaSkaitlaVeids(k), true, core::kPointFormat)
                            .value_or(0),
                        u'.');
                    break;
                case PrecesKolonnasVeids::Datums:
                    t = pipaDatums(v, kur, k);
                    break;
                }
            }
        }
        r.push_back(std::move(p));
    }
    return r;
}

void PrecesImportaKolonnas(db::Connection& c, const office::SheetTable& lapa, const QString& gramata) {
    PrecesImportaRindas(lapa, gramata, PrecesTabulasKolonnas(c));
}

ArtikuluParbaude PrecesArtikuluParbaude(db::Connection& c, const office::SheetTable& lapa,
                                        ui::IProgress& progress) {
    ArtikuluParbaude r;
    const int kol = int(pipaGalvas(lapa).indexOf(QStringLiteral("ARTIKULS")));
    db::Query q(c, QStringLiteral("SELECT FIRST 1 ISN FROM N_KLPREC WHERE ARTIKULS = :ARTIKULS"));
    int n = 1;
    progress.setRange(int(lapa.rows.size()));
    for (const QVector<QVariant>& sunas : lapa.rows) {
        if (n % 100 == 0) progress.line(QStringLiteral("Pārbaudu artikulus : ") + QString::number(n), true);
        if (sunas.isEmpty() || apmSuna(sunas[0]).isEmpty()) break;
        progress.tick();
        ++n;
        if (kol < 0) continue;
        const QString art = kol < sunas.size() ? apmSuna(sunas[kol]) : QString();
        if (art.size() > 25) r.garie << art;
        q.close();
        q.setParam(u"ARTIKULS", art.left(25));
        q.open();
        (!q.eof() && q.field(0).asInt() != 0 ? r.atrastie : r.neatrastie) << art;
    }
    return r;
}

QString SaglabatArtikuluSarakstus(const ArtikuluParbaude& p, const QString& mape) {
    const QDir d(mape);
    for (const auto& [vards, saraksts] : {std::pair{"NeatrastieArtikuli.csv", &p.neatrastie},
                                          std::pair{"AtrastieArtikuli.csv", &p.atrastie}}) {
        QSaveFile f(d.filePath(QLatin1String(vards)));
        QString t;
        for (const QString& a : *saraksts)
            t += a + QStringLiteral("\r\n");
        if (!f.open(QIODevice::WriteOnly) || f.write(core::toCp1257(t)) < 0 || !f.commit())
            throw core::Error(QStringLiteral("Failu nevar ierakstīt: %1").arg(f.fileName()));
    }
    return QStringLiteral("Info :\n Neatrasto artikulu skaits : ") + QString::number(p.neatrastie.size()) +
           QStringLiteral(" Ievietoti failā ") + d.filePath(QStringLiteral("NeatrastieArtikuli.csv")) +
           QStringLiteral("\n Atrasto artikulu skaits : ") + QString::number(p.atrastie.size()) +
           QStringLiteral(" Ievietoti failā ") + d.filePath(QStringLiteral("AtrastieArtikuli.csv")) +
           QStringLiteral("\nVai turpināt importu ?");
}

ApmainasRezultats ImportetPrecesPecArtikula(db::Connection& c, const FirmasIestatijumi& firma,
                                            const Lietotajs& lietotajs, const office::SheetTable& lapa,
                                            const QString& gramata, const net::HttpClient& http,
                                            const ApmainasZinas& z, ui::IProgress& progress) {
    PrasitTiesibas(lietotajs, RakstitajaVeids::Preces, Darbiba::Labot);
    const PrecesKolonnas kolonnas = PrecesTabulasKolonnas(c);
    // every value of the sheet checked before a row is written
    const std::vector<PrecesImportaRinda> rindas = PrecesImportaRindas(lapa, gramata, kolonnas);
    size_t nakama = 0;
    const QStringList galvas = pipaGalvas(lapa);
    QSet<QString> atlautas;
    for (auto i = kolonnas.cbegin(); i != kolonnas.cend(); ++i)
        atlautas.insert(i.key());
    const bool irParent = galvas.contains(QStringLiteral("ISPARENT"));
    const bool irPapild1 = galvas.contains(QStringLiteral("ISPAPILDGRUP1"));
    const bool jaunas = VarRakstit(lietotajs, RakstitajaVeids::Preces, Darbiba::Jauns);
    const bool nodalasCenas = firma.PARDCENASAR;
    const QDate sodien = core::today();

    // statements that serve every row, prepared once
    db::Query meklet(c, QStringLiteral("SELECT FIRST 1 ISN FROM N_KLPREC WHERE ARTIKULS = :ARTIKULS"));
    db::Query bilde(c, QStringLiteral("UPDATE N_KLPREC SET BILDE = :BILDE WHERE ARTIKULS = :ARTIKULS"));
    db::Query atrDzest(c, QStringLiteral("DELETE FROM O_ATRIBUTI WHERE ISPRECE = :P AND GNOS = :G"));
    db::Query atrRakstit(
        c, QStringLiteral(
               "UPDATE OR INSERT INTO O_ATRIBUTI (ISPRECE, GRUPAS_ID, GNOS, VERTIBA, VERTIBA2, VERTIBA3, "
               "VERTIBA4, VERTIBA5, ATRIBUTS_OPCIJA) VALUES (:P, :GR, :G, :V1, :V2, :V3, :V4, :V5, :T) "
               "MATCHING (ISPRECE, GNOS)"));
    db::Query nodalas(c, QStringLiteral("SELECT ISN FROM N_DEPART WHERE CENKODS = :N"));
    db::Query cena(
        c, QStringLiteral("UPDATE OR INSERT INTO O_SPECCENAS (ISPRECE, ISKLIENT, CENA_1, ATLAIDE, FLAG, "
                          "KLIENTNODALAFLAG, DAT_NO, DAT_LIDZ, CENAS_NR, IEVDAT, IEVKODS) VALUES (:P, :K, "
                          ":C, 0, 1, 2, :NO, :LIDZ, :NR, :IEVDAT, :IEVKODS) MATCHING (ISPRECE, ISKLIENT, "
                          "KLIENTNODALAFLAG, DAT_NO, DAT_LIDZ)"));
    const auto precesAtslega = [&](const QString& art) {
        meklet.close();
        meklet.setParam(u"ARTIKULS", art.left(25));
        meklet.open();
        const int k = meklet.eof() ? 0 : meklet.field(0).asInt();
        meklet.close();
        return k;
    };
    const auto attelaKluda = [&](const QString& saite, const QString& kluda) {
        if (z.kluda)
            z.kluda(kluda, apmTeksts("Tn_klprec", "ImportsnoXLSfaila2ClickM1",
                                     "Neveiksmīga attēla atjaunošana !!!\nAdrese:") +
                               QLatin1Char(' ') + saite + QLatin1Char('\n') +
                               apmTeksts("TPasutijumi", "ImportsNoCSV_M3", "Paziņojums:") +
                               QLatin1Char('\n') + kluda);
    };

    return apmRindas(c, lapa, z, progress, 500, false, [&](const QVector<QVariant>& sunas, ApmRinda& rinda) {
        QString artikuls;
        QByteArray attels;
        PipaAtributs atr;
        // the walk stops where the reading pass stopped, so the rows pair one to one
        const PrecesImportaRinda& pr = rindas.at(nakama++);
        bool irGrupa = false;
        const auto suna = [&](const QString& vards) {
            const int i = int(galvas.indexOf(vards));
            return i >= 0 && i < sunas.size() ? pr.teksti[i] : QString();
        };
        for (int i = 0; i < sunas.size() && i < galvas.size(); ++i) {
            const QString& k = galvas[i];
            if (k == QLatin1String("SERTIF1_DATUMS") || k == QLatin1String("ISPARENT")) continue;
            QString v = pr.teksti[i];
            if (k == QLatin1String("ARTIKULS")) {
                artikuls = v.left(25);
                v = artikuls;
            } else if (k.startsWith(QLatin1String("ATRIBUTS"))) {
                if (k == QLatin1String("ATRIBUTS"))
                    atr.nosaukums = v;
                else if (k == QLatin1String("ATRIBUTS_GRUPA"))
                    atr.grupa = v;
                else if (k == QLatin1String("ATRIBUTS_TIPS"))
                    atr.tips = pr.atributaTips;
                else if (k == QLatin1String("ATRIBUTS_VERTIBA"))
                    atr.vertibas[0] = v;
                else if (k.size() == 17 && k[16] >= QLatin1Char('2') && k[16] <= QLatin1Char('5'))
                    atr.vertibas[size_t(k[16].digitValue() - 1)] = v;
                continue;
            } else if (v.isEmpty() || !pipaDerigsVards(k) || pipaSistemas(k)) {
                continue;
            } else if (k == QLatin1String("ISPRKLIENT")) {
                const int kl = KlientsPecNosaukuma(c, lietotajs, v, true);
                if (kl <= 0) throw core::Error(QStringLiteral("Piegādātājs nav atrasts: %1").arg(v));
                v = QString::number(kl);
            } else if (k == QLatin1String("KL_KODS")) {
                int sv = 0;
                const int kl = KlientsPecIDKoda(c, v, sv);
                rinda.pievienot(QStringLiteral("ISPRKLIENT"), QString::number(kl > 0 ? kl : 1));
                continue;
            } else if (k == QLatin1String("ISPRGRUPA")) {
                int g = 0;
                if (irParent) {
                    g = PrecuGrupaAtrastVaiIevietot(c, lietotajs, v, suna(QStringLiteral("ISPARENT")),
                                                    QString(), 4);
                    if (g <= 0) g = PrecuGrupaAtrastVaiIevietot(c, lietotajs, v, QString(), QString(), 0);
                } else if (irPapild1) {
                    g = PrecuGrupaAtrastVaiIevietot(c, lietotajs, v, suna(QStringLiteral("ISPAPILDGRUP1")),
                                                    suna(QStringLiteral("ISPAPILDGRUP2")), 4);
                } else {
                    g = PrecuGrupaAtrastVaiIevietot(c, lietotajs, v, QString(), QString(), 0);
                }
                // a group that cannot be found or made fails its row
                if (g <= 0) throw core::Error(QStringLiteral("Preču grupa nav atrasta: %1").arg(v));
                v = QString::number(g);
                irGrupa = true;
            } else if (k.startsWith(QLatin1String("ISPAPILDGRUP")) && k.size() == 13 &&
                       k[12] >= QLatin1Char('1') && k[12] <= QLatin1Char('3')) {
                const int g =
                    PrecuGrupaAtrastVaiIevietot(c, lietotajs, v, QString(), QString(), k[12].digitValue());
                if (g <= 0) throw core::Error(QStringLiteral("Papildgrupa nav atrasta: %1").arg(v));
                v = QString::number(g);
            } else if (k == QLatin1String("ISSERTIF1")) {
                const int s = SertifikatsAtrastVaiIevietot(c, lietotajs, RakstitajaVeids::Preces,
                                                           Darbiba::Labot, v, pr.sertifikatsLidz);
                if (s <= 0) throw core::Error(QStringLiteral("Sertifikāts nav atrasts: %1").arg(v));
                v = QString::number(s);
            } else if (k == QLatin1String("LENGTH_WIDTH")) {
                if (pr.izmers) {
                    rinda.pievienot(QStringLiteral("GARUMS"), QString::number(pr.izmers->first, 'f', 0));
                    rinda.pievienot(QStringLiteral("PLATUMS"), QString::number(pr.izmers->second, 'f', 0));
                }
                continue;
            } else if (k == QLatin1String("IMAGE_LINK")) {
                QByteArray dati;
                QString kluda;
                if (v.contains(QLatin1String("http"))) {
                    const net::HttpResponse a = http.get(pr.attels);
                    if (!a.ok())
                        kluda = a.reason();
                    else
                        dati = a.body;
                } else {
                    QFile f(pr.attels); // a file inside the workbook's folder

                    if (!f.exists()) continue; // no such file: the row has no picture
                    if (f.size() > pipaAttelaLimits)
                        kluda = QStringLiteral("Attēls ir lielāks par 10 MB");
                    else if (!f.open(QIODevice::ReadOnly))
                        kluda = f.errorString();
                    else
                        dati = f.readAll();
                }
                if (kluda.isEmpty()) kluda = pipaAttels(dati);
                if (kluda.isEmpty())
                    attels = dati;
                else
                    attelaKluda(v, kluda);
                continue;
            } else if (const int n = pipaCenasNr(k); n >= 0) {
                if (n < 1 || n > 16) continue;
            }
            rinda.pievienot(k, v);
        }

        const int atslega = precesAtslega(artikuls);
        if (atslega != 0) {
            ApmRinda atjaunot;
            for (int i = 0; i < rinda.kolonnas.size(); ++i)
                if (rinda.kolonnas[i] != QLatin1String("ARTIKULS"))
                    atjaunot.pievienot(rinda.kolonnas[i], rinda.vertibas[i]);
            if (!atjaunot.kolonnas.isEmpty() && !artikuls.isEmpty())
                apmIzpildit(c, QStringLiteral("UPDATE %1 SET %2 WHERE ARTIKULS = :ATSLEGA"),
                            QStringLiteral("N_KLPREC"), atlautas, atjaunot.kolonnas, atjaunot.vertibas, true,
                            {{"ATSLEGA", artikuls}});
        } else {
            if (!jaunas) throw core::Error(QStringLiteral("Jums nav tiesību ievadīt jaunas preces !!!"));
            ApmRinda jauna = rinda;
            jauna.pievienot(QStringLiteral("IEVKODS"), lietotajs.LietotajaVards);
            jauna.pievienot(QStringLiteral("IEVDAT"),
                            core::now().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")));
            if (!irGrupa) jauna.pievienot(QStringLiteral("ISPRGRUPA"), QStringLiteral("1"));
            apmIzpildit(c, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)"), QStringLiteral("N_KLPREC"),
                        atlautas, jauna.kolonnas, jauna.vertibas, false, {});
        }
        if (!attels.isEmpty()) {
            bilde.setParam(u"BILDE", attels).setParam(u"ARTIKULS", artikuls);
            bilde.exec();
        }
        if (!atr.nosaukums.isEmpty() && !atr.vertibas[0].isEmpty()) {
            const int p = precesAtslega(artikuls);
            if (atr.nosaukums.startsWith(QLatin1Char('-'))) {
                atrDzest.setParam(u"P", p).setParam(u"G", atr.nosaukums.mid(1));
                atrDzest.exec();
            } else {
                if (atr.grupa.isEmpty()) atr.grupa = AtributaOpcijas(c, atr.nosaukums);
                atrRakstit.setParam(u"P", p).setParam(u"GR", atr.grupa).setParam(u"G", atr.nosaukums);
                for (int i = 0; i < 5; ++i)
                    atrRakstit.setParam(QStringLiteral("V%1").arg(i + 1), atr.vertibas[size_t(i)]);
                atrRakstit.setParam(u"T", atr.tips);
                atrRakstit.exec();
            }
        }
        if (nodalasCenas) {
            const int p = precesAtslega(artikuls);
            for (int n = 0; n < 200; ++n) {
                if (pr.cenas[size_t(n)] <= 0) continue;
                nodalas.close();
                nodalas.setParam(u"N", n);
                std::vector<int> k;
                for (nodalas.open(); !nodalas.eof(); nodalas.next())
                    k.push_back(nodalas.field(0).asInt());
                nodalas.close();
                for (const int nod : k) {
                    cena.setParams({{"P", p},
                                    {"K", nod},
                                    {"C", pr.cenas[size_t(n)]},
                                    {"NO", QDateTime(sodien, QTime(0, 0))},
                                    {"LIDZ", QDateTime(QDate(3000, 12, 31), QTime(0, 0))},
                                    {"NR", n},
                                    {"IEVDAT", core::now()},
                                    {"IEVKODS", lietotajs.LietotajaVards}});
                    cena.exec();
                }
            }
        }
    });
}
