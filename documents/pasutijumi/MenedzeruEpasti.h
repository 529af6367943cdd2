#pragma once
#include <QStringList>

namespace db {
class Connection;
}

// The mailto: links that tell the goods groups' managers of the order: one per goods group of its
// lines whose managers are listed, with the order's details and that group's lines. Every part is
// percent-encoded, so a text of the data adds no field to the link; a manager list that is not a list
// of keys skips its group.
QStringList MenedzeruEpastuSaites(db::Connection& c, int pasutijums);
