/*
 * Calculates and formats dates for documents, client schedules and period pickers. Most functions
 * first pass their argument through datumiDiena, so a null date is worked on as 30.12.1899 and not
 * refused. The schedule rules in NedelasDienaUnNedela are built from two day-by-day searches,
 * forward and backward, that give a null date when nothing matches. The text functions pad with
 * datumiCipari, and the two readers cut their text by position and meet in datumiNoDalam, which
 * throws on an invalid date.
 */
#include "common/helpers/Datumi.h"
#include "platform/core/Clock.h"

#include "platform/core/DayNumber.h"
#include "platform/core/Error.h"

#include <QDateTime>
#include <QDateTimeEdit>

namespace {

// The empty date is day 0 of the day count.
QDate datumiDiena(const QDate& d) {
    // Gives the callers a real date to take a year or month from; a null date therefore prints as
    // 1899-12-30 in DatumsTeksts.
    return d.isValid() ? d : QDate(1899, 12, 30);
}

// Pads with zeros on the left: 5 at width 2 gives "05". A longer number is not cut.
QString datumiCipari(int vertiba, int platums) {
    return QStringLiteral("%1").arg(vertiba, platums, 10, QChar('0'));
}

// Builds the date of day, month and year texts, as the "dd.mm.yyyy" reader would.
QDate datumiNoDalam(const QString& dd, const QString& mm, const QString& yyyy) {
    const QString teksts = dd + QLatin1Char('.') + mm + QLatin1Char('.') + yyyy;
    const QDate d = core::parseDate(teksts);
    // The message carries the joined text, so the user sees which value was refused.
    if (!d.isValid()) throw core::Error(QStringLiteral("'%1' nav derīgs datums").arg(teksts));
    return d;
}

// The first day from `no` on, at most `dienas` days, whose ISO weekday is `diena`.
QDate datumiUzPrieksu(QDate no, int diena, int dienas) {
    // `no` itself is tested first, so a date already on the wanted weekday is returned unchanged.
    // Seven days cover each weekday once; a `diena` outside 1-7 gives a null date.
    for (int i = 0; i < dienas; ++i, no = no.addDays(1))
        if (no.dayOfWeek() == diena) return no;
    return QDate();
}

QDate datumiAtpakal(QDate no, int diena, int dienas) {
    for (int i = 0; i < dienas; ++i, no = no.addDays(-1))
        if (no.dayOfWeek() == diena) return no;
    return QDate();
}

// Weekday `diena` of the first week of the month that begins on a Monday.
QDate datumiPirmajaPilnaja(const QDate& menesis, int diena) {
    // For May 2024, which begins on a Wednesday, the Monday is the 6th, and weekday 5 gives Friday
    // the 10th.
    const QDate pirmdiena = datumiUzPrieksu(MenesaPirmaDiena(menesis), 1, 31);
    return datumiUzPrieksu(pirmdiena, diena, 7);
}

// Weekday `diena` of the last week of the month that ends on a Sunday.
QDate datumiPedejaPilnaja(const QDate& menesis, int diena) {
    // For May 2024, which ends on a Friday, the Sunday is the 26th, and weekday 5 gives Friday the
    // 24th.
    const QDate svetdiena = datumiAtpakal(MenesaPedejaDiena(menesis), 7, 7);
    return datumiAtpakal(svetdiena, diena, 7);
}

bool datumiIestatit(QDateTimeEdit* e, const QDate& d) {
    // A date outside the picker's range is refused and the picker keeps its old one. The false
    // result is what lets IestatitPeriodu try another day.
    if (!e || !d.isValid() || d < e->minimumDate() || d > e->maximumDate()) return false;
    e->setDate(d);
    return true;
}

} // namespace

QDate MenesaPirmaDiena(const QDate& datums) {
    const QDate d = datumiDiena(datums);
    return QDate(d.year(), d.month(), 1);
}

QDate MenesaPedejaDiena(const QDate& datums) {
    const QDate d = datumiDiena(datums);
    // Stepping back from the first of the next month needs no table of month lengths: February
    // 2024 gives 1 March less a day, the 29th. December has to move the year on as well.
    const QDate nakamais = d.month() == 12 ? QDate(d.year() + 1, 1, 1) : QDate(d.year(), d.month() + 1, 1);
    return nakamais.addDays(-1);
}

QDate NedelasMala(int rezims, const QDate& datums) {
    const QDate d = datumiDiena(datums);
    // Wednesday 15.05.2024 has day number 3: mode 1 goes back 2 days to Monday the 13th, the other
    // goes on 4 days to Sunday the 19th.
    if (rezims == 1) return d.addDays(1 - d.dayOfWeek());
    return d.addDays(7 - d.dayOfWeek());
}

int GadsNoDatuma(const QDate& datums) {
    return datumiDiena(datums).year();
}

int MenesisNoDatuma(const QDate& datums) {
    return datumiDiena(datums).month();
}

int MenesuIndekss(const QDate& datums) {
    const QDate d = datumiDiena(datums);
    // December 2023 gives 24288 and January 2024 gives 24289. December's index is a multiple of
    // 12, so subtract 1 before dividing to get the year back.
    return d.year() * 12 + d.month();
}

QDate PieskaititMenesus(int menesi, const QDate& datums) {
    const QDate d = datumiDiena(datums);
    int gads = d.year();
    int menesis = d.month() + menesi;
    // Whole years first, so large offsets need no loop.
    gads += (menesis - 1) / 12;
    menesis = (menesis - 1) % 12 + 1;
    // C++ division rounds toward zero, so going back can leave the month at 0 or below. March 2024
    // less 5 months gives -2 here, which becomes month 10 of 2023.
    if (menesis <= 0) {
        menesis += 12;
        --gads;
    }
    if (QDate::isValid(gads, menesis, d.day())) return QDate(gads, menesis, d.day());
    return QDate(gads, menesis, 1);
}

QDate ApmaksasTermins(const QDate& datums, const QDate& apmLidz, int konsign) {
    // Tests the date as given, without datumiDiena, so that a document with no date does not get a
    // term counted from 1899.
    const auto tukss = [](const QDate& d) { return !d.isValid() || d <= QDate(1899, 12, 30); };
    if (!tukss(apmLidz)) return apmLidz;
    if (tukss(datums) || konsign == 0) return {};
    // A document of 10.03.2024 with a term of 14 days is due on 24.03.2024.
    return datums.addDays(konsign);
}

QDate NedelasDienaUnNedela(int veids, int diena, const QDate& datums) {
    const QDate sodien = core::today();
    const QDate d = datumiDiena(datums);
    QDate r;
    switch (veids) {
    case 0:
        // Takes the day within the month of `datums`. Day 31 in April is no date, so r stays null
        // and today is returned.
        if (QDate::isValid(d.year(), d.month(), diena)) r = QDate(d.year(), d.month(), diena);
        break;
    case 1:
        r = d;
        break;
    case 2:
        r = datumiUzPrieksu(d, diena, 7);
        break;
    case 3:
    case 4: {
        // Kind 3 wants an even ISO week, kind 4 an odd one. A match can be up to three weeks off,
        // since week 52 or 53 may lie between the wanted weeks at the turn of a year, and 30 days
        // cover that.
        const int atlikums = veids == 3 ? 0 : 1;
        for (int i = 0; i < 30 && !r.isValid(); ++i) {
            const QDate x = d.addDays(i);
            if (x.dayOfWeek() == diena && x.weekNumber() % 2 == atlikums) r = x;
        }
        // Reached only when `diena` is no weekday number, as each real weekday is found within the
        // 30 days.
        if (!r.isValid()) r = d.addDays(30);
        break;
    }
    case 5:
        r = datumiPirmajaPilnaja(d, diena);
        // When this month's day has passed, the next month is searched. For weekday 5, 15.05.2024
        // is past Friday the 10th and gives 07.06.2024.
        if (r.isValid() && r < d) r = datumiPirmajaPilnaja(MenesaPedejaDiena(d).addDays(1), diena);
        break;
    case 6:
        r = datumiPedejaPilnaja(d, diena);
        // The same step for the last full week: for weekday 5, 28.05.2024 is past Friday the 24th
        // and gives 28.06.2024.
        if (r.isValid() && r < d) r = datumiPedejaPilnaja(MenesaPedejaDiena(d).addDays(1), diena);
        break;
    case 7:
        // The day after this week's Sunday is next Monday, so the result always lies in the
        // following week: Wednesday 15.05.2024 with weekday 5 gives Friday the 24th, not the 17th.
        r = datumiUzPrieksu(NedelasMala(2, d).addDays(1), diena, 7);
        break;
    default:
        break;
    }
    return r.isValid() ? r : sodien;
}

void IestatitPeriodu(int veids, QDateTimeEdit* no, QDateTimeEdit* lidz, bool uzPrieksu, const QDate& sodien) {
    const QDate s = sodien.isValid() ? sodien : core::today();
    switch (veids) {
    case 0:
        datumiIestatit(no, s);
        datumiIestatit(lidz, s);
        break;
    case 1:
        if (uzPrieksu) {
            datumiIestatit(no, s);
            // Both ends belong to the period, so 6 days on makes 7.
            datumiIestatit(lidz, s.addDays(6));
        } else {
            datumiIestatit(lidz, s);
            datumiIestatit(no, s.addDays(-6));
        }
        break;
    case 2:
    case 3: {
        const int menesi = veids == 2 ? 1 : 12;
        // A year's end date that the picker refuses is moved by a further day, at most twice.
        const int meginajumi = veids == 3 ? 3 : 1;
        if (uzPrieksu) {
            datumiIestatit(no, s);
            // Stops at the first end date the picker takes. Subtracting n keeps the end inside the
            // period: a month from 15.03.2024 ends on 14.04.2024.
            for (int n = 1; n <= meginajumi; ++n)
                if (datumiIestatit(lidz, PieskaititMenesus(menesi, s).addDays(-n))) break;
        } else {
            datumiIestatit(lidz, s);
            for (int n = 1; n <= meginajumi; ++n)
                if (datumiIestatit(no, PieskaititMenesus(-menesi, s).addDays(n))) break;
        }
        break;
    }
    default:
        // An unknown kind leaves both pickers untouched.
        return;
    }
    if (no) no->update();
    if (lidz) lidz->update();
}

QString MenesaNosaukums(int menesis) {
    static const char* const nosaukumi[] = {"Janvāris",   "Februāris", "Marts",     "Aprīlis",
                                            "Maijs",      "Jūnijs",    "Jūlijs",    "Augusts",
                                            "Septembris", "Oktobris",  "Novembris", "Decembris"};
    if (menesis < 1 || menesis > 12) return QString();
    return QString::fromUtf8(nosaukumi[menesis - 1]);
}

QString NedelasDienasNosaukums(int diena) {
    static const char* const nosaukumi[] = {"Pirmdiena",  "Otrdiena",  "Trešdiena", "Ceturtdiena",
                                            "Piektdiena", "Sestdiena", "Svētdiena"};
    if (diena < 1 || diena > 7) return QString();
    return QString::fromUtf8(nosaukumi[diena - 1]);
}

QString DatumsVardiem(const QDate& datums) {
    static const char* const lokativs[] = {"janvārī",   "februārī", "martā",    "aprīlī",
                                           "maijā",     "jūnijā",   "jūlijā",   "augustā",
                                           "septembrī", "oktobrī",  "novembrī", "decembrī"};
    const QDate d = datumiDiena(datums);
    // A null date has become day 0 by now and gives an empty text here, unlike in the numeric
    // formats below.
    if (d == core::zeroDate()) return QString();
    return datumiCipari(d.year(), 4) + QStringLiteral(".gada ") + datumiCipari(d.day(), 2) +
           QLatin1Char('.') + QString::fromUtf8(lokativs[d.month() - 1]);
}

QString DatumsTeksts(const QDate& datums) {
    const QDate d = datumiDiena(datums);
    return datumiCipari(d.year(), 4) + QLatin1Char('-') + datumiCipari(d.month(), 2) + QLatin1Char('-') +
           datumiCipari(d.day(), 2);
}

QString DatumsTeksts2(const QDate& datums) {
    return DatumsTeksts(datums);
}

QString DatumsTeksts3(const QDate& datums) {
    const QDate d = datumiDiena(datums);
    return datumiCipari(d.year(), 4) + QLatin1Char('.') + datumiCipari(d.month(), 2) + QLatin1Char('.') +
           datumiCipari(d.day(), 2);
}

QString DatumsYYYYMMDD(const QDate& datums) {
    const QDate d = datumiDiena(datums);
    return datumiCipari(d.year(), 4) + datumiCipari(d.month(), 2) + datumiCipari(d.day(), 2);
}

QString DatumsDDMMYYYY(const QDate& datums) {
    const QDate d = datumiDiena(datums);
    return datumiCipari(d.day(), 2) + datumiCipari(d.month(), 2) + datumiCipari(d.year(), 4);
}

QString DatumsMMDDYYYY(const QDate& datums) {
    const QDate d = datumiDiena(datums);
    return datumiCipari(d.month(), 2) + QLatin1Char('.') + datumiCipari(d.day(), 2) + QLatin1Char('.') +
           datumiCipari(d.year(), 4);
}

QString DatumsISO(const QDate& datums) {
    return DatumsTeksts(datums) + QStringLiteral("T00:00:00");
}

QString DatumsLaiksTeksts() {
    // Date and time come from one reading, so the pair cannot straddle midnight.
    const QDateTime tagad = core::now();
    return DatumsTeksts(tagad.date()) + QLatin1Char('T') + tagad.time().toString(QStringLiteral("HH:mm:ss"));
}

QString LaiksTeksts(const QTime& laiks) {
    // An invalid time is written as midnight, "000000".
    const QTime t = laiks.isValid() ? laiks : QTime(0, 0);
    return t.toString(QStringLiteral("HHmmss"));
}

QDate DatumsNoISO(const QString& teksts) {
    // Cuts by position and ignores whatever stands between or after the pieces: "2024-03-05T10:00"
    // gives day "05", month "03" and year "2024".
    return datumiNoDalam(teksts.mid(8, 2), teksts.mid(5, 2), teksts.mid(0, 4));
}

QDate DatumsNoYYYYMMDD(const QString& teksts) {
    return datumiNoDalam(teksts.mid(6, 2), teksts.mid(4, 2), teksts.mid(0, 4));
}
