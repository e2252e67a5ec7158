#pragma once
// The built-in topics: their keys and what differs between the variants.
#include <QString>

namespace catalogue {

// The five topics whose pictures are drawn for America ("Pictures_US/").
bool usesAmericanPictures(const QString& key);

} // namespace catalogue
