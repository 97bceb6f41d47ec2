// A plain NATS client of the test's own, speaking to the server as any program could: it
// publishes what it likes (to the calls stream, the room records, anyone's heartbeat subject)
// and asks the JetStream API directly. The forger of the realtime tests.
#pragma once
#include <nats/nats.h>

#include <cstdlib>
#include <cstring>
#include <string>

class RawNats {
 public:
  // Connects anonymously, or with a user JWT whose key's seed signs the server's nonce
  // (`sign` gets the nonce and returns the raw 64-byte signature).
  using Signer = std::string (*)(const std::string& seed, const std::string& nonce);
  explicit RawNats(const std::string& url, std::string jwt = "", std::string seed = "", Signer sign = nullptr)
      : jwt_(std::move(jwt)), seed_(std::move(seed)), sign_(sign) {
    natsOptions* opts = nullptr;
    natsOptions_Create(&opts);
    natsOptions_SetURL(opts, url.c_str());
    natsOptions_SetTimeout(opts, 2000);
    natsOptions_SetMaxReconnect(opts, 0);
    if (!jwt_.empty()) natsOptions_SetUserCredentialsCallbacks(opts, &RawNats::Jwt, this, &RawNats::Sign, this);
    status_ = natsConnection_Connect(&nc_, opts);
    natsOptions_Destroy(opts);
    jsOptions jo;
    jsOptions_Init(&jo);
    jo.Wait = 1000;  // a refused publish is never acknowledged: no need to wait long for it
    if (status_ == NATS_OK) natsConnection_JetStream(&js_, nc_, &jo);
  }
  ~RawNats() {
    if (sub_) natsSubscription_Destroy(sub_);
    if (js_) jsCtx_Destroy(js_);
    if (nc_) {
      natsConnection_Close(nc_);
      natsConnection_Destroy(nc_);
    }
  }
  RawNats(const RawNats&) = delete;
  RawNats& operator=(const RawNats&) = delete;

  bool connected() const { return status_ == NATS_OK; }
  natsStatus status() const { return status_; }

  // A remote call as the game's clients write it, into the calls stream.
  bool Call(const std::string& room, const std::string& sender, const std::string& name, const std::string& arg,
            unsigned long long seq) {
    std::string payload = "{\"n\":\"" + name + "\",\"a\":\"" + arg + "\",\"q\":" + std::to_string(seq) + "}";
    return JsPublish("wgcall." + room + "." + sender, payload);
  }
  // Publishes into a stream and waits for its acknowledgement: false when refused.
  bool JsPublish(const std::string& subject, const std::string& payload) {
    if (!js_) return false;
    jsPubAck* ack = nullptr;
    jsErrCode err = static_cast<jsErrCode>(0);
    natsStatus s = js_Publish(&ack, js_, subject.c_str(), payload.data(), static_cast<int>(payload.size()), nullptr, &err);
    if (ack) jsPubAck_Destroy(ack);
    return s == NATS_OK;
  }
  // A plain publish (no acknowledgement), flushed.
  void Publish(const std::string& subject, const std::string& payload) {
    natsConnection_Publish(nc_, subject.c_str(), payload.data(), static_cast<int>(payload.size()));
    natsConnection_FlushTimeout(nc_, 1000);
  }
  // Deletes a key of a key/value bucket, as the bucket's own clients mark a deletion.
  bool KvDelete(const std::string& bucket, const std::string& key) {
    natsMsg* msg = nullptr;
    if (natsMsg_Create(&msg, ("$KV." + bucket + "." + key).c_str(), nullptr, nullptr, 0) != NATS_OK) return false;
    natsMsgHeader_Set(msg, "KV-Operation", "DEL");
    jsPubAck* ack = nullptr;
    jsErrCode err = static_cast<jsErrCode>(0);
    natsStatus s = js_PublishMsg(&ack, js_, msg, nullptr, &err);
    natsMsg_Destroy(msg);
    if (ack) jsPubAck_Destroy(ack);
    return s == NATS_OK;
  }
  // Follows a subject; NextSubject gives the subject of the next message ("" when none came).
  bool Subscribe(const std::string& subject) {
    return natsConnection_SubscribeSync(&sub_, nc_, subject.c_str()) == NATS_OK;
  }
  std::string NextSubject(int timeoutMs) {
    natsMsg* msg = nullptr;
    if (!sub_ || natsSubscription_NextMsg(&msg, sub_, timeoutMs) != NATS_OK) return "";
    std::string subject = natsMsg_GetSubject(msg);
    natsMsg_Destroy(msg);
    return subject;
  }
  // A request to the JetStream API: the reply's text ("" when none came).
  std::string Api(const std::string& subject, const std::string& body = "") {
    natsMsg* reply = nullptr;
    if (natsConnection_RequestString(&reply, nc_, subject.c_str(), body.c_str(), 1000) != NATS_OK) return "";
    std::string text(natsMsg_GetData(reply), natsMsg_GetDataLength(reply));
    natsMsg_Destroy(reply);
    return text;
  }

 private:
  static natsStatus Jwt(char** userJWT, char** customErrTxt, void* closure) {
    *userJWT = strdup(static_cast<RawNats*>(closure)->jwt_.c_str());
    return NATS_OK;
  }
  static natsStatus Sign(char** customErrTxt, unsigned char** sig, int* sigLen, const char* nonce, void* closure) {
    auto* self = static_cast<RawNats*>(closure);
    std::string s = self->sign_ ? self->sign_(self->seed_, nonce) : std::string();
    *sig = static_cast<unsigned char*>(malloc(s.size() ? s.size() : 1));
    memcpy(*sig, s.data(), s.size());
    *sigLen = static_cast<int>(s.size());
    return NATS_OK;
  }

  std::string jwt_, seed_;
  Signer sign_;
  natsConnection* nc_ = nullptr;
  jsCtx* js_ = nullptr;
  natsSubscription* sub_ = nullptr;
  natsStatus status_ = NATS_ERR;
};
