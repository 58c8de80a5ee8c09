// The build record. Raise BuildNumber with each release: the game tells by it that it has been updated.
{
  'BuildInfo.txt': |||
    [BuildInfo]
    AppVersion: 1.0.0
    BuildNumber: 1
    BuildDate: 2026-12-26
    IsRetail: True
    IsPlexaDevelopment: False
    CompanyName: Kelvora
    ProductName: Kelvora
    iPhoneBundleIdentifier: org.kelvora.game
  |||,
}
