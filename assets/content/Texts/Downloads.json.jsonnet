local text(english, chinese) = { English: english, Chinese: chinese };

{
  NotDownloadedRegionText: text('This city is not downloaded', '该城市尚未下载'),
  DownloadingRegionText: text('Downloading the city', '正在下载城市'),
  DownloadingWeapon: text('Downloading the weapon', '正在下载武器'),
  DownloadingWanted: text('Downloading the case files', '正在下载通缉档案'),
  DownloadStart: text('Download', '下载'),
  DownloadNoConnection: text('No connection. The download will go on when you are online.', '网络未连接，联网后将继续下载。'),
  DownloadFailed: text('The download failed. Trying again...', '下载失败，正在重试……'),
}
