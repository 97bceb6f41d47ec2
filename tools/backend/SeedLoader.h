#pragma once
// Loads operator content into the backend's store from one JSON file:
//   {"gift_codes":[{"code":"X","coins":100,"limit":0,"expires":0}],
//    "messages":[{"title":..,"message":..,"date":..,"gift":..,"uri":..,"clients":[..]}],
//    "events":[{"event_id":"e1","name":..,"state":..,"start":..,"end":..,"active":true,"data":{..}}],
//    "config":{"data":{..remote tuning keys..},"version":"1.0.0","changes":"","active":true,"force":false},
//    "push_gifts":[{"client_id":"..","gift":{"id":"CODE","giftType":1,"amount":50}}],
//    "remote_data":{"<client id>":{..profile keys..}}}
// Unknown members are ignored; a malformed member is reported and skipped.

#include <string>
#include <vector>

#include "tools/backend/BackendStore.h"

namespace backend {

// Returns the problems found (empty when all went in).
std::vector<std::string> LoadSeed(BackendStore& store, const std::string& jsonText);

}  // namespace backend
